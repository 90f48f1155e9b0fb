// Every word the live pages show, in each language the program speaks. A
// page may load nothing but itself, so the build writes this script into
// each page that names it.
//
// The language is the program's: each document names the one in use
// ("language"), and a page follows it as it changes. A page's address may
// ask for another (?lang=pl), which then stays whatever the documents say.
// English is the language before any document names one, and the language
// of any code the pages do not know.
//
// A text is a string, "%1" and on standing for the values it is given, or,
// where a value is counted, its forms by the plural category of that value
// (Intl.PluralRules: "one", "few", "many", "other"), the value that counts
// being the first unless `count` names another. A player's name, where a
// text has one, comes first: the pages set it apart from the words after it
// (see splitNamed in live.js). Figures stay in Western digits.

const pageTexts = {
    en: {
        connecting: 'Connecting to the scoreboard\u2026',
        reconnecting: 'Reconnecting to the scoreboard\u2026',
        noGame: 'No game yet',
        bestOf: 'Best of %1',
        frameAndTime: 'Frame %1 \u00b7 %2',
        breakLabel: 'Break',
        breakOf: 'Break %1',
        highestBreak: 'Highest break %1',
        remaining: '%1 remaining',
        snookersRequired: 'Snookers required: %1',
        gameOver: 'Game over',
        frameWon: '%1 wins the frame %2',
        frameLevel: 'Frame level at %1: the black is re-spotted',
        gameWon: '%1 wins %2',
        twoMisses: '%1: 2 misses \u2014 a third loses the frame',
        misses: {count: 2, other: '%1: %2 misses'},
        seconds: '%1 s',
        minutes: '%1 min',
        minutesSeconds: '%1 min %2 s',
        hours: '%1 h',
        hoursMinutes: '%1 h %2 min',
        Red: 'Red', Colour: 'Colour', Yellow: 'Yellow', Green: 'Green', Brown: 'Brown', Blue: 'Blue', Pink: 'Pink',
        Black: 'Black',
        // The board, the overlay and the venue's board on a venue's broker.
        boardTitle: 'The Cuetally - Board',
        overlayTitle: 'The Cuetally - Overlay',
        framesAndBestOf: 'Frames won, and the frames the game is the best of',
        nameTheTable: 'Name the table in the address: %1',
        brokerLost: 'Offline: reconnecting to the broker\u2026',
        tableAway: 'Offline: table %1 is not connected',
        waitingForTable: 'Waiting for table %1\u2026',
        venueTitle: 'The Cuetally - Venue',
        leagueTitle: 'The Cuetally - League',
        nameTheBroker: 'Name the broker in the address: %1',
        connectingToBroker: 'Connecting to the broker\u2026',
        noTables: 'No tables on the broker yet',
        offline: 'Offline',
        framesWon: 'Frames won',
        waitingToBeTakenUp: 'Waiting to be taken up',
        page: 'Page %1 of %2',
        // The scoring pad.
        padTitle: 'The Cuetally - Scoring Pad',
        framesOf: 'Frames %1',
        frameNumber: 'Frame %1',
        ballOn: 'On: %1',
        redsLeft: {one: '%1 red left', other: '%1 reds left'},
        pairingNumber: 'Pairing number, from View > Scoring Pad on the scoreboard',
        pair: 'Pair',
        potRed: 'Red',
        freeBall: 'Free Ball',
        endOfBreak: 'End of Break',
        foulButton: 'Foul\u2026',
        undo: 'Undo',
        redo: 'Redo',
        playAgain: 'Play Again',
        changeScores: 'Change Scores\u2026',
        endFrame: 'End Frame',
        foulWorth: 'How many points is this foul worth?',
        hasFouled: ' has fouled. How many points is this foul worth?',
        thePlayer: 'The player',
        miss: 'Miss',
        cancel: 'Cancel',
        ok: 'OK',
        player1: 'Player 1',
        player2: 'Player 2',
        redsLeftLabel: 'Reds left',
        wonTheBlack: ' won the black',
        notTaken: 'Not taken',
        notTakenBecause: 'Not taken: %1',
        deskFoul: 'the operator is entering a foul',
        deskScores: 'the operator is changing the scores',
        deskSetup: 'the operator is setting up a game',
        deskQuestion: 'the operator is answering a question',
        deskBusy: 'the operator is busy',
        notPaired: 'Not paired: scan the code in View > Scoring Pad on the scoreboard, or type its pairing number',
        inUse: 'In use: another pad is scoring',
        tooFast: 'Too fast: wait a moment',
        refused: 'Refused (%1)',
        unreachable: 'The scoreboard cannot be reached',
        pairingDigits: 'A pairing number is six digits',
        wrongPairingNumber: 'Not the pairing number: try again',
        noPairingNumber: 'No pairing number in play: make one in View > Scoring Pad',
        tooManyTries: 'Too many wrong tries: wait a moment',
        whyNoGame: 'Nothing to score until a game is set up at the scoreboard',
        whyFrameOver: 'The frame is over: answer End of Frame to play on',
        whyGameOver: 'The game is over: Undo takes back its end; a new game is set up at the scoreboard',
        // The index.
        indexTitle: 'The Cuetally - Live Feed',
        live: 'The game in play, live:',
        board: 'Board',
        boardIs: ': the audience display, for a television or a phone.',
        overlay: 'Overlay',
        overlayIs: ': a score bar for a stream\'s browser source, on a transparent background (',
        atTheTop: 'at the top',
        overlayEnd: ').',
        stateIs: ': the match as a JSON document.',
        venue: 'Venue: every table of a venue\'s MQTT broker, at /venue?broker=ws://HOST:PORT (the broker\'s ' +
               'WebSocket listener); /board and /overlay read a table from it with ?broker=ws://HOST:PORT&table=NAME.',
        followed: 'The pages follow every step of the game as it is scored, and pick it up again by themselves ' +
                  'when the program restarts.',
    },
    de: {
        connecting: 'Verbindung zur Anzeigetafel wird hergestellt\u2026',
        reconnecting: 'Verbindung zur Anzeigetafel wird wiederhergestellt\u2026',
        noGame: 'Noch kein Spiel',
        bestOf: {count: 2, one: 'Auf %2 Gewinnframe', other: 'Auf %2 Gewinnframes'},
        frameAndTime: 'Frame %1 \u00b7 %2',
        breakLabel: 'Break',
        breakOf: 'Break %1',
        highestBreak: 'Höchstes Break %1',
        remaining: {one: 'Noch %1 Punkt', other: 'Noch %1 Punkte'},
        snookersRequired: 'Benötigte Snooker: %1',
        gameOver: 'Spiel beendet',
        frameWon: '%1 gewinnt den Frame %2',
        frameLevel: 'Gleichstand %1: Die Schwarze wird neu aufgesetzt',
        gameWon: '%1 gewinnt %2',
        twoMisses: '%1: 2 Misses \u2014 beim dritten ist der Frame verloren',
        misses: {count: 2, one: '%1: %2 Miss', other: '%1: %2 Misses'},
        seconds: '%1 s',
        minutes: '%1 min',
        minutesSeconds: '%1 min %2 s',
        hours: '%1 Std.',
        hoursMinutes: '%1 Std. %2 min',
        Red: 'Rot', Colour: 'Farbe', Yellow: 'Gelb', Green: 'Grün', Brown: 'Braun', Blue: 'Blau', Pink: 'Rosa',
        Black: 'Schwarz',
        boardTitle: 'The Cuetally \u2013 Anzeigetafel',
        overlayTitle: 'The Cuetally \u2013 Einblendung',
        framesAndBestOf: 'Gewonnene Frames, und auf wie viele Frames gespielt wird',
        nameTheTable: 'Den Tisch in der Adresse angeben: %1',
        brokerLost: 'Getrennt: Verbindung zum Broker wird wiederhergestellt\u2026',
        tableAway: 'Getrennt: Tisch %1 ist nicht verbunden',
        waitingForTable: 'Warte auf Tisch %1\u2026',
        venueTitle: 'The Cuetally \u2013 Alle Tische',
        leagueTitle: 'The Cuetally \u2013 Liga',
        nameTheBroker: 'Den Broker in der Adresse angeben: %1',
        connectingToBroker: 'Verbindung zum Broker wird hergestellt\u2026',
        noTables: 'Noch keine Tische am Broker',
        offline: 'Getrennt',
        framesWon: 'Gewonnene Frames',
        waitingToBeTakenUp: 'Wartet auf Fortsetzung',
        page: 'Seite %1 von %2',
        padTitle: 'The Cuetally \u2013 Punkte-Pad',
        framesOf: 'Frames %1',
        frameNumber: 'Frame %1',
        ballOn: 'Zu spielen: %1',
        redsLeft: {one: 'Noch %1 Rote', other: 'Noch %1 Rote'},
        pairingNumber: 'Kopplungsnummer, aus Ansicht > Punkte-Pad an der Anzeigetafel',
        pair: 'Koppeln',
        potRed: 'Rot',
        freeBall: 'Freier Ball',
        endOfBreak: 'Aufnahme beendet',
        foulButton: 'Foul\u2026',
        undo: 'Rückgängig',
        redo: 'Wiederholen',
        playAgain: 'Erneut spielen lassen',
        changeScores: 'Punkte ändern\u2026',
        endFrame: 'Frame beenden',
        foulWorth: 'Wie viele Punkte ist dieses Foul wert?',
        hasFouled: ' hat ein Foul begangen. Wie viele Punkte ist dieses Foul wert?',
        thePlayer: 'Der Spieler',
        miss: 'Miss',
        cancel: 'Abbrechen',
        ok: 'OK',
        player1: 'Spieler 1',
        player2: 'Spieler 2',
        redsLeftLabel: 'Übrige Rote',
        wonTheBlack: ' gewinnt die Schwarze',
        notTaken: 'Nicht übernommen',
        notTakenBecause: 'Nicht übernommen: %1',
        deskFoul: 'Die Bedienung gibt gerade ein Foul ein',
        deskScores: 'Die Bedienung ändert gerade die Punkte',
        deskSetup: 'Die Bedienung richtet gerade ein Spiel ein',
        deskQuestion: 'Die Bedienung beantwortet gerade eine Frage',
        deskBusy: 'Die Bedienung ist beschäftigt',
        notPaired: 'Nicht gekoppelt: den Code unter Ansicht > Punkte-Pad an der Anzeigetafel scannen oder ' +
                   'seine Kopplungsnummer eingeben',
        inUse: 'Belegt: ein anderes Pad zählt gerade',
        tooFast: 'Zu schnell: einen Moment warten',
        refused: 'Abgelehnt (%1)',
        unreachable: 'Die Anzeigetafel ist nicht erreichbar',
        pairingDigits: 'Eine Kopplungsnummer hat sechs Ziffern',
        wrongPairingNumber: 'Falsche Kopplungsnummer: bitte noch einmal',
        noPairingNumber: 'Keine Kopplungsnummer aktiv: eine unter Ansicht > Punkte-Pad erzeugen',
        tooManyTries: 'Zu viele Fehlversuche: einen Moment warten',
        whyNoGame: 'Nichts zu zählen, bis an der Anzeigetafel ein Spiel eingerichtet ist',
        whyFrameOver: 'Der Frame ist vorbei: zum Weiterspielen Frame-Ende bestätigen',
        whyGameOver: 'Das Spiel ist vorbei: Rückgängig nimmt sein Ende zurück; ein neues Spiel wird ' +
                     'an der Anzeigetafel eingerichtet',
        indexTitle: 'The Cuetally \u2013 Live-Übertragung',
        live: 'Das laufende Spiel, live:',
        board: 'Anzeigetafel',
        boardIs: ': die Anzeige fürs Publikum, für einen Fernseher oder ein Handy.',
        overlay: 'Einblendung',
        overlayIs: ': eine Punkteleiste für die Browserquelle eines Streams, auf durchsichtigem Hintergrund (',
        atTheTop: 'oben',
        overlayEnd: ').',
        stateIs: ': das Spiel als JSON-Dokument.',
        venue: 'Alle Tische: jeder Tisch am MQTT-Broker des Vereins, unter /venue?broker=ws://HOST:PORT (der ' +
               'WebSocket-Zugang des Brokers); /board und /overlay lesen einen Tisch daraus mit ' +
               '?broker=ws://HOST:PORT&table=NAME.',
        followed: 'Die Seiten folgen jedem Schritt des Spiels, wie er gezählt wird, und machen von selbst ' +
                  'weiter, wenn das Programm neu startet.',
    },
    pl: {
        connecting: 'Łączenie z tablicą wyników\u2026',
        reconnecting: 'Ponowne łączenie z tablicą wyników\u2026',
        noGame: 'Nie ma jeszcze meczu',
        bestOf: {count: 2, one: 'Do %2 wygranej', other: 'Do %2 wygranych'},
        frameAndTime: 'Frejm %1 \u00b7 %2',
        breakLabel: 'Brejk',
        breakOf: 'Brejk %1',
        highestBreak: 'Najwyższy brejk %1',
        remaining: 'Pozostało %1 pkt',
        snookersRequired: 'Potrzebne snookery: %1',
        gameOver: 'Koniec meczu',
        frameWon: '%1 wygrywa frejma %2',
        frameLevel: 'Remis %1: czarna wraca na stół',
        gameWon: '%1 wygrywa %2',
        twoMisses: '%1: 2 missy \u2014 trzeci oznacza przegranego frejma',
        misses: {count: 2, one: '%1: %2 miss', few: '%1: %2 missy', many: '%1: %2 missów', other: '%1: %2 missa'},
        seconds: '%1 s',
        minutes: '%1 min',
        minutesSeconds: '%1 min %2 s',
        hours: '%1 godz.',
        hoursMinutes: '%1 godz. %2 min',
        Red: 'Czerwona', Colour: 'Kolor', Yellow: 'Żółta', Green: 'Zielona', Brown: 'Brązowa',
        Blue: 'Niebieska', Pink: 'Różowa', Black: 'Czarna',
        boardTitle: 'The Cuetally \u2013 Tablica',
        overlayTitle: 'The Cuetally \u2013 Nakładka',
        framesAndBestOf: 'Wygrane frejmy i do ilu wygranych toczy się mecz',
        nameTheTable: 'Podaj stół w adresie: %1',
        brokerLost: 'Brak połączenia: ponowne łączenie z brokerem\u2026',
        tableAway: 'Brak połączenia: stół %1 nie jest podłączony',
        waitingForTable: 'Czekanie na stół %1\u2026',
        venueTitle: 'The Cuetally \u2013 Wszystkie stoły',
        leagueTitle: 'The Cuetally \u2013 Liga',
        nameTheBroker: 'Podaj broker w adresie: %1',
        connectingToBroker: 'Łączenie z brokerem\u2026',
        noTables: 'Na brokerze nie ma jeszcze stołów',
        offline: 'Rozłączony',
        framesWon: 'Wygrane frejmy',
        waitingToBeTakenUp: 'Czeka na wznowienie',
        page: 'Strona %1 z %2',
        padTitle: 'The Cuetally \u2013 Pad do punktacji',
        framesOf: 'Frejmy %1',
        frameNumber: 'Frejm %1',
        ballOn: 'Do wbicia: %1',
        redsLeft: {one: 'Została %1 czerwona', few: 'Zostały %1 czerwone', many: 'Zostało %1 czerwonych',
                   other: 'Zostało %1 czerwonej'},
        pairingNumber: 'Numer parowania, z Widok > Pad do punktacji na tablicy wyników',
        pair: 'Sparuj',
        potRed: 'Czerwona',
        freeBall: 'Wolna bila',
        endOfBreak: 'Koniec brejka',
        foulButton: 'Faul\u2026',
        undo: 'Cofnij',
        redo: 'Ponów',
        playAgain: 'Zagraj ponownie',
        changeScores: 'Zmień wynik\u2026',
        endFrame: 'Zakończ frejm',
        foulWorth: 'Ile punktów jest wart ten faul?',
        hasFouled: ' fauluje. Ile punktów jest wart ten faul?',
        thePlayer: 'Zawodnik',
        miss: 'Miss',
        cancel: 'Anuluj',
        ok: 'OK',
        player1: 'Zawodnik 1',
        player2: 'Zawodnik 2',
        redsLeftLabel: 'Pozostałe czerwone',
        wonTheBlack: ' wygrywa czarną',
        notTaken: 'Nie przyjęto',
        notTakenBecause: 'Nie przyjęto: %1',
        deskFoul: 'operator wprowadza faul',
        deskScores: 'operator zmienia wynik',
        deskSetup: 'operator ustawia mecz',
        deskQuestion: 'operator odpowiada na pytanie',
        deskBusy: 'operator jest zajęty',
        notPaired: 'Nie sparowano: zeskanuj kod z Widok > Pad do punktacji na tablicy wyników albo wpisz jego ' +
                   'numer parowania',
        inUse: 'Zajęte: punktuje inny pad',
        tooFast: 'Za szybko: zaczekaj chwilę',
        refused: 'Odrzucono (%1)',
        unreachable: 'Nie można połączyć się z tablicą wyników',
        pairingDigits: 'Numer parowania ma sześć cyfr',
        wrongPairingNumber: 'To nie ten numer parowania: spróbuj ponownie',
        noPairingNumber: 'Brak aktywnego numeru parowania: utwórz go w Widok > Pad do punktacji',
        tooManyTries: 'Za dużo błędnych prób: zaczekaj chwilę',
        whyNoGame: 'Nie ma czego punktować, dopóki na tablicy wyników nie zostanie ustawiony mecz',
        whyFrameOver: 'Frejm się skończył: potwierdź koniec frejma, aby grać dalej',
        whyGameOver: 'Mecz się skończył: Cofnij wycofuje jego koniec; nowy mecz ustawia się na ' +
                     'tablicy wyników',
        indexTitle: 'The Cuetally \u2013 Transmisja na żywo',
        live: 'Trwający mecz, na żywo:',
        board: 'Tablica',
        boardIs: ': wynik dla widzów, na telewizor albo telefon.',
        overlay: 'Nakładka',
        overlayIs: ': pasek wyniku do źródła przeglądarki w transmisji, na przezroczystym tle (',
        atTheTop: 'u góry',
        overlayEnd: ').',
        stateIs: ': mecz jako dokument JSON.',
        venue: 'Wszystkie stoły: każdy stół z brokera MQTT klubu, pod /venue?broker=ws://HOST:PORT ' +
               '(gniazdo WebSocket brokera); /board i /overlay czytają z niego stół przez ' +
               '?broker=ws://HOST:PORT&table=NAME.',
        followed: 'Strony śledzą każdy krok meczu na bieżąco i same wznawiają ' +
                  'po ponownym uruchomieniu programu.',
    },
    th: {
        connecting: 'กำลังเชื่อมต่อกับกระดานคะแนน\u2026',
        reconnecting: 'กำลังเชื่อมต่อกับกระดานคะแนนอีกครั้ง\u2026',
        noGame: 'ยังไม่มีการแข่งขัน',
        bestOf: {count: 2, other: '%2 ใน %1 เฟรม'},
        frameAndTime: 'เฟรม %1 \u00b7 %2',
        breakLabel: 'เบรก',
        breakOf: 'เบรก %1',
        highestBreak: 'เบรกสูงสุด %1',
        remaining: 'เหลือ %1 แต้ม',
        snookersRequired: 'ต้องการสนุ้กเกอร์: %1',
        gameOver: 'จบการแข่งขัน',
        frameWon: '%1 ชนะเฟรม %2',
        frameLevel: 'เฟรมเสมอ %1: ตั้งลูกดำใหม่',
        gameWon: '%1 ชนะ %2',
        twoMisses: '%1: มิส 2 ครั้ง \u2014 ครั้งที่สามเสียเฟรม',
        misses: {count: 2, other: '%1: มิส %2 ครั้ง'},
        seconds: '%1 วินาที',
        minutes: '%1 นาที',
        minutesSeconds: '%1 นาที %2 วินาที',
        hours: '%1 ชม.',
        hoursMinutes: '%1 ชม. %2 นาที',
        Red: 'ลูกแดง', Colour: 'ลูกสี', Yellow: 'ลูกเหลือง', Green: 'ลูกเขียว', Brown: 'ลูกน้ำตาล',
        Blue: 'ลูกน้ำเงิน', Pink: 'ลูกชมพู', Black: 'ลูกดำ',
        boardTitle: 'The Cuetally - กระดานคะแนน',
        overlayTitle: 'The Cuetally - แถบคะแนน',
        framesAndBestOf: 'เฟรมที่ชนะ และจำนวนเฟรมของการแข่งขัน',
        nameTheTable: 'ระบุโต๊ะในที่อยู่: %1',
        brokerLost: 'ออฟไลน์: กำลังเชื่อมต่อโบรกเกอร์อีกครั้ง\u2026',
        tableAway: 'ออฟไลน์: โต๊ะ %1 ไม่ได้เชื่อมต่อ',
        waitingForTable: 'กำลังรอโต๊ะ %1\u2026',
        venueTitle: 'The Cuetally - ทุกโต๊ะ',
        leagueTitle: 'The Cuetally - ลีก',
        nameTheBroker: 'ระบุโบรกเกอร์ในที่อยู่: %1',
        connectingToBroker: 'กำลังเชื่อมต่อโบรกเกอร์\u2026',
        noTables: 'ยังไม่มีโต๊ะบนโบรกเกอร์',
        offline: 'ออฟไลน์',
        framesWon: 'เฟรมที่ชนะ',
        waitingToBeTakenUp: 'รอเล่นต่อ',
        page: 'หน้า %1 จาก %2',
        padTitle: 'The Cuetally - แผงนับแต้ม',
        framesOf: 'ชนะ %1 เฟรม',
        frameNumber: 'เฟรม %1',
        ballOn: 'ลูกที่ต้องแทง: %1',
        redsLeft: 'ลูกแดงเหลือ %1 ลูก',
        pairingNumber: 'รหัสจับคู่ จาก มุมมอง > แผงนับแต้ม บนกระดานคะแนน',
        pair: 'จับคู่',
        potRed: 'แดง',
        freeBall: 'ฟรีบอล',
        endOfBreak: 'จบเบรก',
        foulButton: 'ฟาวล์\u2026',
        undo: 'เลิกทำ',
        redo: 'ทำซ้ำ',
        playAgain: 'ให้แทงใหม่',
        changeScores: 'แก้คะแนน\u2026',
        endFrame: 'จบเฟรม',
        foulWorth: 'ฟาวล์นี้มีค่ากี่แต้ม?',
        hasFouled: ' ทำฟาวล์ ฟาวล์นี้มีค่ากี่แต้ม?',
        thePlayer: 'ผู้เล่น',
        miss: 'มิส',
        cancel: 'ยกเลิก',
        ok: 'ตกลง',
        player1: 'ผู้เล่น 1',
        player2: 'ผู้เล่น 2',
        redsLeftLabel: 'ลูกแดงที่เหลือ',
        wonTheBlack: ' ชนะลูกดำ',
        notTaken: 'ไม่รับคำสั่ง',
        notTakenBecause: 'ไม่รับคำสั่ง: %1',
        deskFoul: 'ผู้ควบคุมกำลังบันทึกฟาวล์',
        deskScores: 'ผู้ควบคุมกำลังแก้คะแนน',
        deskSetup: 'ผู้ควบคุมกำลังตั้งค่าการแข่งขัน',
        deskQuestion: 'ผู้ควบคุมกำลังตอบคำถาม',
        deskBusy: 'ผู้ควบคุมไม่ว่าง',
        notPaired: 'ยังไม่ได้จับคู่: สแกนรหัสใน มุมมอง > แผงนับแต้ม บนกระดานคะแนน หรือพิมพ์รหัสจับคู่',
        inUse: 'ไม่ว่าง: มีแผงอื่นกำลังนับแต้ม',
        tooFast: 'เร็วเกินไป: รอสักครู่',
        refused: 'ถูกปฏิเสธ (%1)',
        unreachable: 'ติดต่อกระดานคะแนนไม่ได้',
        pairingDigits: 'รหัสจับคู่มีหกหลัก',
        wrongPairingNumber: 'รหัสจับคู่ไม่ถูกต้อง: ลองอีกครั้ง',
        noPairingNumber: 'ยังไม่มีรหัสจับคู่: สร้างได้ใน มุมมอง > แผงนับแต้ม',
        tooManyTries: 'ใส่ผิดหลายครั้งเกินไป: รอสักครู่',
        whyNoGame: 'ยังไม่มีอะไรให้นับ จนกว่าจะตั้งค่าการแข่งขันที่กระดานคะแนน',
        whyFrameOver: 'เฟรมจบแล้ว: ตอบหน้าต่างจบเฟรมเพื่อเล่นต่อ',
        whyGameOver: 'การแข่งขันจบแล้ว: เลิกทำจะย้อนการจบ ส่วนการแข่งขันใหม่ตั้งค่าที่กระดานคะแนน',
        indexTitle: 'The Cuetally - ถ่ายทอดสด',
        live: 'การแข่งขันที่กำลังเล่น แบบสด:',
        board: 'กระดานคะแนน',
        boardIs: ': จอสำหรับผู้ชม บนโทรทัศน์หรือโทรศัพท์',
        overlay: 'แถบคะแนน',
        overlayIs: ': แถบคะแนนสำหรับแหล่งเบราว์เซอร์ของการสตรีม บนพื้นหลังโปร่งใส (',
        atTheTop: 'ด้านบน',
        overlayEnd: ')',
        stateIs: ': การแข่งขันเป็นเอกสาร JSON',
        venue: 'ทุกโต๊ะ: ทุกโต๊ะบนโบรกเกอร์ MQTT ของสนาม ที่ /venue?broker=ws://HOST:PORT (ช่อง WebSocket ' +
               'ของโบรกเกอร์) ส่วน /board และ /overlay อ่านโต๊ะจากโบรกเกอร์ได้ด้วย ?broker=ws://HOST:PORT&table=NAME',
        followed: 'หน้าเหล่านี้ติดตามทุกจังหวะของการแข่งขันขณะนับแต้ม และกลับมาแสดงเองเมื่อโปรแกรมเริ่มใหม่',
    },
    zh_CN: {
        connecting: '正在连接记分牌\u2026',
        reconnecting: '正在重新连接记分牌\u2026',
        noGame: '尚无比赛',
        bestOf: {count: 2, other: '%1局%2胜'},
        frameAndTime: '第%1局 \u00b7 %2',
        breakLabel: '单杆',
        breakOf: '单杆 %1',
        highestBreak: '最高单杆 %1',
        remaining: '台面剩余 %1 分',
        snookersRequired: '需要斯诺克：%1',
        gameOver: '比赛结束',
        frameWon: '%1 赢得本局 %2',
        frameLevel: '本局战平 %1：重新摆放黑球',
        gameWon: '%1 赢得比赛 %2',
        twoMisses: '%1：连续 2 次复位 \u2014 第三次判负本局',
        misses: {count: 2, other: '%1：连续 %2 次复位'},
        seconds: '%1秒',
        minutes: '%1分钟',
        minutesSeconds: '%1分%2秒',
        hours: '%1小时',
        hoursMinutes: '%1小时%2分',
        Red: '红球', Colour: '彩球', Yellow: '黄球', Green: '绿球', Brown: '咖啡球', Blue: '蓝球', Pink: '粉球',
        Black: '黑球',
        boardTitle: 'The Cuetally - 记分牌',
        overlayTitle: 'The Cuetally - 比分条',
        framesAndBestOf: '已赢局数，及比赛的总局数',
        nameTheTable: '请在地址中指定球台：%1',
        brokerLost: '离线：正在重新连接代理服务器\u2026',
        tableAway: '离线：%1 号台未连接',
        waitingForTable: '正在等待 %1 号台\u2026',
        venueTitle: 'The Cuetally - 全部球台',
        leagueTitle: 'The Cuetally - 联赛',
        nameTheBroker: '请在地址中指定代理服务器：%1',
        connectingToBroker: '正在连接代理服务器\u2026',
        noTables: '代理服务器上还没有球台',
        offline: '离线',
        framesWon: '已赢局数',
        waitingToBeTakenUp: '等待继续',
        page: '第%1页，共%2页',
        padTitle: 'The Cuetally - 手机计分板',
        framesOf: '赢 %1 局',
        frameNumber: '第%1局',
        ballOn: '目标球：%1',
        redsLeft: '剩 %1 颗红球',
        pairingNumber: '配对码，见记分牌的 视图 > 手机计分板',
        pair: '配对',
        potRed: '红球',
        freeBall: '自由球',
        endOfBreak: '交换击球',
        foulButton: '犯规\u2026',
        undo: '撤销',
        redo: '重做',
        playAgain: '令其再打',
        changeScores: '修改比分\u2026',
        endFrame: '结束本局',
        foulWorth: '此次犯规罚几分？',
        hasFouled: ' 犯规。此次犯规罚几分？',
        thePlayer: '该球员',
        miss: '复位',
        cancel: '取消',
        ok: '确定',
        player1: '球员 1',
        player2: '球员 2',
        redsLeftLabel: '剩余红球',
        wonTheBlack: ' 赢得黑球',
        notTaken: '未执行',
        notTakenBecause: '未执行：%1',
        deskFoul: '操作员正在录入犯规',
        deskScores: '操作员正在修改比分',
        deskSetup: '操作员正在设置比赛',
        deskQuestion: '操作员正在回答提问',
        deskBusy: '操作员正忙',
        notPaired: '未配对：请扫描记分牌上 视图 > 手机计分板 中的二维码，或输入其配对码',
        inUse: '使用中：另一部手机正在计分',
        tooFast: '太快了：请稍候',
        refused: '被拒绝（%1）',
        unreachable: '无法连接记分牌',
        pairingDigits: '配对码为六位数字',
        wrongPairingNumber: '配对码不对：请重试',
        noPairingNumber: '当前没有配对码：请在 视图 > 手机计分板 中生成',
        tooManyTries: '错误次数太多：请稍候',
        whyNoGame: '记分牌上设置好比赛之前无可计分',
        whyFrameOver: '本局已结束：确认本局结束后继续比赛',
        whyGameOver: '比赛已结束：撤销可收回结束；新比赛请在记分牌上设置',
        indexTitle: 'The Cuetally - 直播',
        live: '正在进行的比赛，实时：',
        board: '记分牌',
        boardIs: '：观众看的比分屏，用于电视或手机。',
        overlay: '比分条',
        overlayIs: '：用于直播浏览器源的比分条，背景透明（',
        atTheTop: '在顶部',
        overlayEnd: '）。',
        stateIs: '：以 JSON 文档表示的比赛。',
        venue: '全部球台：球馆 MQTT 代理服务器上的每张球台，地址为 /venue?broker=ws://HOST:PORT（代理服务器的 ' +
               'WebSocket 端口）；/board 和 /overlay 用 ?broker=ws://HOST:PORT&table=NAME 读取其中一张球台。',
        followed: '这些页面随计分实时跟进比赛的每一步，程序重启后会自动恢复。',
    },
};

// The language shown: its code, and whether the page's address chose it.
const pageLanguage = {code: 'en', fromAddress: false};

// The code of a language the pages speak, as the program writes it ("zh_CN"),
// from a code as a document or an address may give it ("zh-cn", "de");
// null for a language they do not speak.
function languageCode(asked) {
    if (typeof asked !== 'string')
        return null;
    const wanted = asked.trim().replace('-', '_').toLowerCase();
    const known = Object.keys(pageTexts).find(code => code.toLowerCase() === wanted);
    return known || (wanted === 'zh' ? 'zh_CN' : null);
}

// Shows the page in the language of the code given (English for one the
// pages do not speak), unless its address asked for one: its every text
// marked in the page, and its `lang`, which also picks the fonts and the
// line breaking of the script. Whether the language changed.
function useLanguage(asked) {
    if (pageLanguage.fromAddress)
        return false;
    const code = languageCode(asked) || 'en';
    if (code === pageLanguage.code && document.documentElement.lang === code.replace('_', '-'))
        return false;
    pageLanguage.code = code;
    document.documentElement.lang = code.replace('_', '-');
    for (const element of document.querySelectorAll('[data-text]'))
        setTextOf(element, tr(element.dataset.text));
    for (const element of document.querySelectorAll('[data-tooltip]'))
        element.title = tr(element.dataset.tooltip);
    return true;
}

// The language of the document, when the address did not choose one.
function followLanguage(match) {
    return useLanguage(match && match.language);
}

function setTextOf(element, text) {
    if (element.textContent !== text)
        element.textContent = text;
}

// The text of the key in the language shown, its values written in: the
// English text where a language lacks one, and the key itself where English
// has none (a ball on that a later program may name).
function tr(key, ...values) {
    const texts = pageTexts[pageLanguage.code];
    let text = Object.hasOwn(texts, key) ? texts[key] : Object.hasOwn(pageTexts.en, key) ? pageTexts.en[key] : key;
    if (typeof text === 'object') {
        const counted = values[(text.count || 1) - 1];
        const form = new Intl.PluralRules(pageLanguage.code.replace('_', '-')).select(counted);
        text = text[form] || text.other;
    }
    return text.replace(/%(\d)/g, (placeholder, index) => String(values[index - 1]));
}

// "74–67": the first score first.
function scoreline(first, second) {
    return `${first}\u2013${second}`;
}

// The result of the frame, or of the game once it is won, and the warning
// of a player's misses in a row: in English the program's own lines, in any
// other language the page's (below); null while there is none.
function resultLine(match) {
    return pageLanguage.code === 'en' ? match.result || null : composedResult(match);
}

function missesLine(match) {
    return pageLanguage.code === 'en' ? match.missWarning || null : composedMisses(match);
}

// The result as the page's language says it, from the document's figures;
// the program's own line, in English, where they do not tell it.
function composedResult(match) {
    if (!match.result)
        return null;
    const names = match.players.map(player => player.name);
    const last = match.lastFrame;
    if (match.state === 'frame over' && last && last.winner === null)
        return tr('frameLevel', scoreline(...last.scores));
    if (match.state === 'frame over' && last && last.winner) {
        const [won, lost] = last.winner === 1 ? last.scores : [...last.scores].reverse();
        return tr('frameWon', names[last.winner - 1], scoreline(won, lost));
    }
    if (match.state === 'game over' && match.resultWinner) {
        const frames = match.players.map(player => player.framesWon);
        const [won, lost] = match.resultWinner === 1 ? frames : frames.reverse();
        return tr('gameWon', names[match.resultWinner - 1], scoreline(won, lost));
    }
    return match.result;
}

// The player the warning of misses is about, as the program names them:
// the last of the two with two misses in a row or more.
function missingPlayer(match) {
    return [...match.players].reverse().find(player => player.missesInARow >= 2) || null;
}

// The warning of misses as the page's language says it.
function composedMisses(match) {
    const player = missingPlayer(match);
    if (!match.missWarning || !player)
        return match.missWarning || null;
    return player.missesInARow === 2 ? tr('twoMisses', player.name) : tr('misses', player.name, player.missesInARow);
}

// The address's language, where it asks for one the pages speak.
(() => {
    const asked = languageCode(new URLSearchParams(location.search).get('lang'));
    useLanguage(asked || 'en');
    pageLanguage.fromAddress = asked !== null;
})();
