<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pl">
<context>
    <name>Application</name>
    <message>
        <source>%1.</source>
        <extracomment>A message with its full stop, as the language ends a sentence</extracomment>
        <translation>%1.</translation>
    </message>
</context>
<context>
    <name>Help</name>
    <message>
        <source>Enter</source>
        <translation>Enter</translation>
    </message>
    <message>
        <source>presses the focused button, or the window&apos;s default button (End of Break on the main screen); it closes a message</source>
        <translation>naciska przycisk z fokusem albo domyślny przycisk okna (Koniec brejku na ekranie głównym); zamyka komunikat</translation>
    </message>
    <message>
        <source>Space</source>
        <translation>Spacja</translation>
    </message>
    <message>
        <source>presses the focused button</source>
        <translation>naciska przycisk z fokusem</translation>
    </message>
    <message>
        <source>Tab</source>
        <translation>Tab</translation>
    </message>
    <message>
        <source>moves between the buttons and entries</source>
        <translation>przechodzi między przyciskami i polami</translation>
    </message>
    <message>
        <source>takes back the last step, also with End of Frame or End of Game open</source>
        <translation>cofa ostatni krok, także przy otwartym oknie Koniec frejma lub Koniec gry</translation>
    </message>
    <message>
        <source>puts back the step taken back</source>
        <translation>przywraca cofnięty krok</translation>
    </message>
    <message>
        <source>Escape</source>
        <translation>Esc</translation>
    </message>
    <message>
        <source>does nothing: windows close through their own buttons</source>
        <translation>nic nie robi: okna zamyka się ich własnymi przyciskami</translation>
    </message>
    <message>
        <source>opens the report of the game in play</source>
        <translation>otwiera raport trwającej gry</translation>
    </message>
    <message>
        <source>opens and closes the audience display; F11 or a double-click on it puts it full screen and back</source>
        <translation>otwiera i zamyka ekran dla widzów; F11 lub dwuklik na nim przełącza pełny ekran</translation>
    </message>
    <message>
        <source>puts the main screen full screen and back (Shift+F11 while the audience display is open)</source>
        <translation>przełącza ekran główny na pełny ekran i z powrotem (Shift+F11, gdy ekran dla widzów jest otwarty)</translation>
    </message>
    <message>
        <source>a red</source>
        <translation>bila czerwona</translation>
    </message>
    <message>
        <source>2 to 7</source>
        <translation>2 do 7</translation>
    </message>
    <message>
        <source>the yellow, green, brown, blue, pink and black, each by its value</source>
        <translation>żółta, zielona, brązowa, niebieska, różowa i czarna, każda według swojej wartości</translation>
    </message>
    <message>
        <source>End of Break</source>
        <translation>Koniec brejku</translation>
    </message>
    <message>
        <source>the keypad&apos;s Enter</source>
        <translation>Enter klawiatury numerycznej</translation>
    </message>
    <message>
        <source>End of Break on the main screen, whatever button has the focus</source>
        <translation>Koniec brejku na ekranie głównym, bez względu na to, który przycisk ma fokus</translation>
    </message>
    <message>
        <source>Foul...</source>
        <translation>Faul...</translation>
    </message>
    <message>
        <source>Freeball Potted</source>
        <translation>Wbity wolny bil</translation>
    </message>
    <message>
        <source>P, or the keypad&apos;s decimal key</source>
        <translation>P lub klawisz dziesiętny klawiatury numerycznej</translation>
    </message>
    <message>
        <source>Play Again, after a foul</source>
        <translation>Zagraj ponownie, po faulu</translation>
    </message>
    <message>
        <source>takes back the last step</source>
        <translation>cofa ostatni krok</translation>
    </message>
    <message>
        <source>puts it back</source>
        <translation>przywraca go</translation>
    </message>
    <message>
        <source>Keys</source>
        <translation>Klawisze</translation>
    </message>
    <message>
        <source>On the main screen, whatever has the focus, and in the report and Past Games, from the numeric keypad (NumLock on or off) or the main keys:</source>
        <translation>Na ekranie głównym, bez względu na fokus, a także w raporcie i w Poprzednich grach, z klawiatury numerycznej (NumLock włączony lub nie) albo z klawiszy głównych:</translation>
    </message>
    <message>
        <source>A scoreboard for a game of snooker, kept by one operator who mirrors a real table on the screen. Every step of every game is kept on disk.</source>
        <translation>Tablica wyników do gry w snookera, prowadzona przez jednego operatora, który odwzorowuje prawdziwy stół na ekranie. Każdy krok każdej gry jest zapisywany na dysku.</translation>
    </message>
</context>
<context>
    <name>Leaving</name>
    <message>
        <source>1 step is not saved: %1. %2 anyway?</source>
        <extracomment>%1 why the step is not on disk; %2 what the operator is about to do: &quot;Exit&quot;</extracomment>
        <translation>1 krok nie jest zapisany: %1. Mimo to %2?</translation>
    </message>
    <message numerus="yes">
        <source>%n steps are not saved: %1. %2 anyway?</source>
        <translation>
            <numerusform>%n krok nie jest zapisany: %1. Mimo to %2?</numerusform>
            <numerusform>%n kroki nie są zapisane: %1. Mimo to %2?</numerusform>
            <numerusform>%n kroków nie jest zapisanych: %1. Mimo to %2?</numerusform>
        </translation>
    </message>
    <message>
        <source>Exit</source>
        <extracomment>What the operator is about to do, in &quot;… Exit anyway?&quot;</extracomment>
        <translation>zakończyć</translation>
    </message>
</context>
<context>
    <name>OpenRecord</name>
    <message>
        <source>Open Record</source>
        <translation>Otwórz zapis</translation>
    </message>
    <message>
        <source>Game records (*.json);;All files (*)</source>
        <translation>Zapisy gier (*.json);;Wszystkie pliki (*)</translation>
    </message>
    <message>
        <source>%1 is not a game&apos;s record: %2</source>
        <translation>%1 nie jest zapisem gry: %2</translation>
    </message>
    <message>
        <source>The game in %1 cannot be put on record: games are not being saved (%2)</source>
        <translation>Gry z %1 nie można dodać do zapisów: gry nie są zapisywane (%2)</translation>
    </message>
    <message>
        <source>The game in %1, %2, is on record already as game %3</source>
        <extracomment>%1 the file, %2 the players, %3 the game&apos;s number on record</extracomment>
        <translation>Gra z %1, %2, jest już w zapisach jako gra %3</translation>
    </message>
    <message>
        <source>The game in %1 cannot be put on record: %2</source>
        <translation>Gry z %1 nie można dodać do zapisów: %2</translation>
    </message>
    <message>
        <source>%1 is on record as game %2</source>
        <translation>%1 jest w zapisach jako gra %2</translation>
    </message>
</context>
<context>
    <name>PlayTexts</name>
    <message>
        <source>Red</source>
        <extracomment>The ball on: a red</extracomment>
        <translation>Czerwona</translation>
    </message>
    <message>
        <source>Colour</source>
        <extracomment>The ball on after a red is potted: any colour</extracomment>
        <translation>Kolor</translation>
    </message>
    <message>
        <source>Yellow</source>
        <extracomment>The ball</extracomment>
        <translation>Żółta</translation>
    </message>
    <message>
        <source>Green</source>
        <extracomment>The ball</extracomment>
        <translation>Zielona</translation>
    </message>
    <message>
        <source>Brown</source>
        <extracomment>The ball</extracomment>
        <translation>Brązowa</translation>
    </message>
    <message>
        <source>Blue</source>
        <extracomment>The ball</extracomment>
        <translation>Niebieska</translation>
    </message>
    <message>
        <source>Pink</source>
        <extracomment>The ball</extracomment>
        <translation>Różowa</translation>
    </message>
    <message>
        <source>Black</source>
        <extracomment>The ball</extracomment>
        <translation>Czarna</translation>
    </message>
    <message>
        <source>Scores Equal</source>
        <translation>Remis</translation>
    </message>
    <message>
        <source>%1 leading by %2</source>
        <extracomment>%1 is the player, %2 the points between the scores</extracomment>
        <translation>%1 prowadzi %2 pkt</translation>
    </message>
    <message>
        <source>%1 trailing by %2</source>
        <translation>%1 traci %2 pkt</translation>
    </message>
    <message>
        <source>%1: 2 misses — a third loses the frame</source>
        <extracomment>%1 is the player, who loses the frame on a third miss in a row</extracomment>
        <translation>%1: 2 missy — trzeci oznacza przegranie frejma</translation>
    </message>
    <message>
        <source>%1: %2 misses</source>
        <extracomment>%1 is the player; %2 the misses in a row</extracomment>
        <translation>%1: missów z rzędu: %2</translation>
    </message>
    <message>
        <source>Frame level at %1: the black is re-spotted</source>
        <translation>Remis we frejmie %1: czarna wraca na punkt</translation>
    </message>
    <message>
        <source>%1 wins the frame %2</source>
        <extracomment>%1 is the winner, %2 the scores, the winner&apos;s first</extracomment>
        <translation>%1 wygrywa frejma %2</translation>
    </message>
    <message>
        <source>%1 wins %2</source>
        <extracomment>The game won: %1 is the winner, %2 the frames won, the winner&apos;s first</extracomment>
        <translation>%1 wygrywa %2</translation>
    </message>
    <message>
        <source>Game started</source>
        <translation>Gra rozpoczęta</translation>
    </message>
    <message>
        <source>Red potted</source>
        <translation>Wbita czerwona</translation>
    </message>
    <message>
        <source>%1 potted</source>
        <translation>Wbita: %1</translation>
    </message>
    <message>
        <source>Free ball</source>
        <translation>Wolny bil</translation>
    </message>
    <message>
        <source>End of Break</source>
        <translation>Koniec brejku</translation>
    </message>
    <message>
        <source>Foul and a miss of %1</source>
        <translation>Faul z missem za %1</translation>
    </message>
    <message>
        <source>Foul of %1</source>
        <translation>Faul za %1</translation>
    </message>
    <message>
        <source>Change Scores</source>
        <translation>Zmień wyniki</translation>
    </message>
    <message>
        <source>End Frame</source>
        <translation>Zakończ frejma</translation>
    </message>
    <message>
        <source>Play Again</source>
        <translation>Zagraj ponownie</translation>
    </message>
    <message>
        <source>Frame awarded to player %1</source>
        <translation>Frejm przyznany graczowi %1</translation>
    </message>
    <message>
        <source>End of Frame</source>
        <translation>Koniec frejma</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a valid integer value</source>
        <extracomment>%1 is the text typed where a number was asked for</extracomment>
        <translation>„%1” nie jest prawidłową liczbą całkowitą</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is out of range (%2 to %3)</source>
        <extracomment>%1 is the number typed, %2 and %3 the least and the most taken</extracomment>
        <translation>„%1” jest poza zakresem (%2 do %3)</translation>
    </message>
</context>
<context>
    <name>QPlatformTheme</name>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Zapisz</translation>
    </message>
    <message>
        <source>Save All</source>
        <translation>Zapisz wszystko</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Otwórz</translation>
    </message>
    <message>
        <source>&amp;Yes</source>
        <translation>&amp;Tak</translation>
    </message>
    <message>
        <source>Yes to &amp;All</source>
        <translation>Tak dla &amp;wszystkich</translation>
    </message>
    <message>
        <source>&amp;No</source>
        <translation>&amp;Nie</translation>
    </message>
    <message>
        <source>N&amp;o to All</source>
        <translation>Ni&amp;e dla wszystkich</translation>
    </message>
    <message>
        <source>Abort</source>
        <translation>Przerwij</translation>
    </message>
    <message>
        <source>Retry</source>
        <translation>Ponów</translation>
    </message>
    <message>
        <source>Ignore</source>
        <translation>Ignoruj</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Zamknij</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Anuluj</translation>
    </message>
    <message>
        <source>Discard</source>
        <translation>Odrzuć</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Pomoc</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Zastosuj</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Resetuj</translation>
    </message>
    <message>
        <source>Restore Defaults</source>
        <translation>Przywróć domyślne</translation>
    </message>
</context>
<context>
    <name>ScoringPadScreen</name>
    <message>
        <source>Scoring Pad</source>
        <translation>Panel punktacji</translation>
    </message>
    <message>
        <source>&amp;Serve the pad</source>
        <translation>&amp;Udostępniaj panel</translation>
    </message>
    <message>
        <source>&amp;Listen on the network</source>
        <translation>&amp;Nasłuchuj w sieci</translation>
    </message>
    <message>
        <source>&amp;Copy link</source>
        <translation>&amp;Kopiuj łącze</translation>
    </message>
    <message>
        <source>Pairing &amp;number</source>
        <translation>&amp;Numer parowania</translation>
    </message>
    <message>
        <source>&amp;Renew code</source>
        <translation>&amp;Odnów kod</translation>
    </message>
    <message>
        <source>&amp;Hand over</source>
        <translation>&amp;Przekaż</translation>
    </message>
    <message>
        <source>The pad is off</source>
        <translation>Panel jest wyłączony</translation>
    </message>
    <message>
        <source>Open %1 on this machine</source>
        <translation>Otwórz %1 na tym komputerze</translation>
    </message>
    <message>
        <source>Open %1 on the phone or tablet</source>
        <translation>Otwórz %1 na telefonie lub tablecie</translation>
    </message>
    <message>
        <source>or %1</source>
        <extracomment>Another address of this machine the pad can be opened at</extracomment>
        <translation>lub %1</translation>
    </message>
    <message>
        <source>The live feed listens on this machine only (%1): no phone or tablet can reach the pad until it listens on the network.</source>
        <translation>Transmisja na żywo nasłuchuje tylko na tym komputerze (%1): żaden telefon ani tablet nie połączy się z panelem, dopóki nie będzie nasłuchiwać w sieci.</translation>
    </message>
    <message>
        <source>Code: %1</source>
        <translation>Kod: %1</translation>
    </message>
    <message>
        <source>Pairing number %1 (%2 left)</source>
        <translation>Numer parowania %1 (zostało %2)</translation>
    </message>
    <message>
        <source>A pad is scoring</source>
        <translation>Panel prowadzi punktację</translation>
    </message>
    <message>
        <source>No pad is scoring</source>
        <translation>Żaden panel nie prowadzi punktacji</translation>
    </message>
</context>
<context>
    <name>TForm1</name>
    <message>
        <source>Player 1</source>
        <translation>Gracz 1</translation>
    </message>
    <message>
        <source>Player 2</source>
        <translation>Gracz 2</translation>
    </message>
    <message>
        <source>End of Frame</source>
        <translation>Koniec frejma</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>%1 wins the frame.</source>
        <translation>%1 wygrywa frejma.</translation>
    </message>
    <message>
        <source>Frame was drawn, which means sudden death on black. Please select the winner:</source>
        <translation>Frejm zakończył się remisem, decyduje czarna. Wybierz zwycięzcę:</translation>
    </message>
</context>
<context>
    <name>TForm2</name>
    <message>
        <source>Change Scores</source>
        <translation>Zmień wyniki</translation>
    </message>
    <message>
        <source>Enter new scores</source>
        <translation>Wpisz nowe wyniki</translation>
    </message>
    <message>
        <source>Reds on Table</source>
        <translation>Czerwone na stole</translation>
    </message>
    <message>
        <source>Player 1 score</source>
        <translation>Wynik gracza 1</translation>
    </message>
    <message>
        <source>Player 2 score</source>
        <translation>Wynik gracza 2</translation>
    </message>
    <message>
        <source>Reds on table</source>
        <translation>Czerwone na stole</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
</context>
<context>
    <name>TForm3</name>
    <message>
        <source>Foul</source>
        <translation>Faul</translation>
    </message>
    <message>
        <source>(Enter 0 to cancel foul)</source>
        <translation>(Wpisz 0, aby anulować faul)</translation>
    </message>
    <message>
        <source>Foul points</source>
        <translation>Punkty za faul</translation>
    </message>
    <message>
        <source>Enter 0 to cancel foul</source>
        <translation>Wpisz 0, aby anulować faul</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Miss</source>
        <translation>Miss</translation>
    </message>
    <message>
        <source>The referee called a miss with the foul</source>
        <translation>Sędzia ogłosił miss wraz z faulem</translation>
    </message>
    <message>
        <source>%1 has fouled. How many points is this foul worth?</source>
        <translation>Faul: %1. Ile punktów jest wart ten faul?</translation>
    </message>
</context>
<context>
    <name>TForm4</name>
    <message>
        <source>End of Game</source>
        <translation>Koniec gry</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Zakończ</translation>
    </message>
    <message>
        <source>Report...</source>
        <translation>Raport...</translation>
    </message>
    <message>
        <source>New Game...</source>
        <translation>Nowa gra...</translation>
    </message>
</context>
<context>
    <name>TMainScreen</name>
    <message>
        <source>&amp;Game</source>
        <translation>&amp;Gra</translation>
    </message>
    <message>
        <source>&amp;New Game...</source>
        <translation>&amp;Nowa gra...</translation>
    </message>
    <message>
        <source>&amp;Report...</source>
        <translation>&amp;Raport...</translation>
    </message>
    <message>
        <source>&amp;Past Games...</source>
        <translation>&amp;Poprzednie gry...</translation>
    </message>
    <message>
        <source>P&amp;layers…</source>
        <translation>&amp;Zawodnicy…</translation>
    </message>
    <message>
        <source>League &amp;Table…</source>
        <translation>&amp;Tabela ligi…</translation>
    </message>
    <message>
        <source>&amp;Open Record...</source>
        <translation>&amp;Otwórz zapis...</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>Za&amp;kończ</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>&amp;Edycja</translation>
    </message>
    <message>
        <source>&amp;Frame</source>
        <translation>&amp;Frejm</translation>
    </message>
    <message>
        <source>&amp;Play Again</source>
        <translation>&amp;Graj ponownie</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>&amp;Widok</translation>
    </message>
    <message>
        <source>&amp;Audience Display</source>
        <translation>Ekran dla &amp;widzów</translation>
    </message>
    <message>
        <source>Audience &amp;Full Screen</source>
        <translation>Ekran dla widzów na &amp;pełnym ekranie</translation>
    </message>
    <message>
        <source>&amp;Live Feed</source>
        <translation>&amp;Transmisja na żywo</translation>
    </message>
    <message>
        <source>Scoring &amp;Pad…</source>
        <translation>P&amp;ad do punktacji…</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>Pomo&amp;c</translation>
    </message>
    <message>
        <source>&amp;Keys</source>
        <translation>&amp;Klawisze</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <translation>&amp;O programie</translation>
    </message>
    <message>
        <source>Award Frame to %1</source>
        <translation>Przyznaj frejma: %1</translation>
    </message>
    <message>
        <source>&amp;Undo</source>
        <translation>&amp;Cofnij</translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <translation>&amp;Ponów</translation>
    </message>
    <message>
        <source>Lan&amp;guage</source>
        <translation>&amp;Język</translation>
    </message>
    <message>
        <source>F&amp;ull Screen</source>
        <translation>&amp;Pełny ekran</translation>
    </message>
    <message>
        <source>Resi&amp;zable Window</source>
        <translation>Okno o zmiennym &amp;rozmiarze</translation>
    </message>
    <message>
        <source>Yellow ball</source>
        <translation>Żółta bila</translation>
    </message>
    <message>
        <source>Green ball</source>
        <translation>Zielona bila</translation>
    </message>
    <message>
        <source>Brown ball</source>
        <translation>Brązowa bila</translation>
    </message>
    <message>
        <source>Blue ball</source>
        <translation>Niebieska bila</translation>
    </message>
    <message>
        <source>Pink ball</source>
        <translation>Różowa bila</translation>
    </message>
    <message>
        <source>Black ball</source>
        <translation>Czarna bila</translation>
    </message>
    <message>
        <source>%1, on</source>
        <extracomment>A ball the next press would take: &quot;Pink ball, on&quot;</extracomment>
        <translation>%1, do zagrania</translation>
    </message>
    <message>
        <source>Snooker table</source>
        <translation>Stół snookerowy</translation>
    </message>
    <message>
        <source>%1 (key %2)</source>
        <extracomment>A ball&apos;s tooltip: %1 the ball, %2 the key that pots it</extracomment>
        <translation>%1 (klawisz %2)</translation>
    </message>
    <message>
        <source>Player %1 at the table</source>
        <translation>Gracz %1 przy stole</translation>
    </message>
    <message>
        <source>Red ball</source>
        <translation>Czerwona bila</translation>
    </message>
    <message>
        <source>Reds left</source>
        <translation>Pozostałe czerwone</translation>
    </message>
    <message>
        <source>Player 1</source>
        <translation>Gracz 1</translation>
    </message>
    <message>
        <source>Player 2</source>
        <translation>Gracz 2</translation>
    </message>
    <message>
        <source>Frames won</source>
        <translation>Wygrane frejmy</translation>
    </message>
    <message>
        <source>Player %1 score</source>
        <translation>Wynik gracza %1</translation>
    </message>
    <message>
        <source>Highest Break:</source>
        <translation>Najwyższy brejk:</translation>
    </message>
    <message>
        <source>Fouls:</source>
        <translation>Faule:</translation>
    </message>
    <message>
        <source>Current Break</source>
        <translation>Bieżący brejk</translation>
    </message>
    <message>
        <source>Frame Stats</source>
        <extracomment>The statistics of the frame in play</extracomment>
        <translation>Statystyki frejma</translation>
    </message>
    <message>
        <source>Game Stats</source>
        <extracomment>The statistics of the whole game</extracomment>
        <translation>Statystyki gry</translation>
    </message>
    <message>
        <source>Player %1 current break</source>
        <translation>Gracz %1 bieżący brejk</translation>
    </message>
    <message>
        <source>Player %1 frame highest break</source>
        <translation>Gracz %1 najwyższy brejk we frejmie</translation>
    </message>
    <message>
        <source>Player %1 frame fouls</source>
        <translation>Gracz %1 faule we frejmie</translation>
    </message>
    <message>
        <source>Player %1 game highest break</source>
        <translation>Gracz %1 najwyższy brejk w grze</translation>
    </message>
    <message>
        <source>Player %1 game fouls</source>
        <translation>Gracz %1 faule w grze</translation>
    </message>
    <message>
        <source>Time / Date</source>
        <translation>Godzina / data</translation>
    </message>
    <message>
        <source>Time and date</source>
        <translation>Godzina i data</translation>
    </message>
    <message>
        <source>The Cuetally scoreboard v3.0</source>
        <translation>Tablica wyników Cuetally v3.0</translation>
    </message>
    <message>
        <source>Scores Equal</source>
        <translation>Remis</translation>
    </message>
    <message>
        <source>? Remaining</source>
        <translation>? pozostało</translation>
    </message>
    <message>
        <source>Possible Break: ?</source>
        <translation>Możliwy brejk: ?</translation>
    </message>
    <message>
        <source>Scoring Information</source>
        <translation>Informacje o punktacji</translation>
    </message>
    <message>
        <source>Player %1 lead</source>
        <translation>Gracz %1 przewaga</translation>
    </message>
    <message>
        <source>Player %1 points remaining</source>
        <translation>Gracz %1 pozostałe punkty</translation>
    </message>
    <message>
        <source>Player %1 possible break</source>
        <translation>Gracz %1 możliwy brejk</translation>
    </message>
    <message>
        <source>End Frame</source>
        <translation>Zakończ frejma</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Zakończ</translation>
    </message>
    <message>
        <source>Foul</source>
        <translation>Faul</translation>
    </message>
    <message>
        <source>key /</source>
        <translation>klawisz /</translation>
    </message>
    <message>
        <source>Freeball Potted</source>
        <translation>Wbity wolny bil</translation>
    </message>
    <message>
        <source>key *</source>
        <translation>klawisz *</translation>
    </message>
    <message>
        <source>Change Scores</source>
        <translation>Zmień wyniki</translation>
    </message>
    <message>
        <source>End of Break</source>
        <translation>Koniec brejku</translation>
    </message>
    <message>
        <source>key 0 or the keypad&apos;s Enter</source>
        <translation>klawisz 0 lub Enter klawiatury numerycznej</translation>
    </message>
    <message>
        <source>%1 (%2)</source>
        <extracomment>A button&apos;s tooltip: %1 the button, %2 its keys</extracomment>
        <translation>%1 (%2)</translation>
    </message>
    <message>
        <source>Ball on</source>
        <translation>Bila do zagrania</translation>
    </message>
    <message>
        <source>Start a new game</source>
        <translation>rozpocząć nową grę</translation>
    </message>
    <message>
        <source>Fouls: %1 (%2)</source>
        <extracomment>The fouls a player has made, and in brackets the points they gave away</extracomment>
        <translation>Faule: %1 (%2)</translation>
    </message>
    <message>
        <source>Highest Break: %1</source>
        <translation>Najwyższy brejk: %1</translation>
    </message>
    <message>
        <source>%1 remaining</source>
        <extracomment>The points left on the table</extracomment>
        <translation>Pozostało: %1</translation>
    </message>
    <message>
        <source>Possible Break: %1</source>
        <translation>Możliwy brejk: %1</translation>
    </message>
    <message>
        <source>Menus</source>
        <translation>Menu</translation>
    </message>
    <message>
        <source>Games are not being saved: %1</source>
        <translation>Gry nie są zapisywane: %1</translation>
    </message>
    <message>
        <source>The last steps are not on disk yet: %1</source>
        <translation>Ostatnie kroki nie są jeszcze na dysku: %1</translation>
    </message>
    <message>
        <source>The game cannot be written to disk: %1. Scoring goes on; every step is kept and written as soon as the disk takes it</source>
        <translation>Nie można zapisać gry na dysku: %1. Punktacja trwa dalej; każdy krok jest przechowywany i zostanie zapisany, gdy tylko dysk go przyjmie</translation>
    </message>
    <message>
        <source>The game can no longer be saved: %1 (%2). Scoring goes on, but nothing more is written to disk</source>
        <translation>Gry nie można już zapisywać: %1 (%2). Punktacja trwa dalej, ale nic więcej nie zostanie zapisane na dysku</translation>
    </message>
    <message>
        <source>Scoreboard</source>
        <translation>Tablica wyników</translation>
    </message>
    <message>
        <source>Not saved</source>
        <extracomment>Short, in the menu bar: the tooltip says why</extracomment>
        <translation>Nie zapisano</translation>
    </message>
    <message>
        <source>Not on the broker</source>
        <extracomment>Short, in the menu bar: the venue&apos;s broker refused the table; the tooltip says why</extracomment>
        <translation>Brak połączenia z brokerem</translation>
    </message>
    <message>
        <source>&amp;Undo %1</source>
        <extracomment>%1 is the step taken back: &quot;Undo Pink potted&quot;</extracomment>
        <translation>&amp;Cofnij: %1</translation>
    </message>
    <message>
        <source>&amp;Redo %1</source>
        <extracomment>%1 is the step put back: &quot;Redo Pink potted&quot;</extracomment>
        <translation>&amp;Ponów: %1</translation>
    </message>
    <message>
        <source>The scoring pad&apos;s pairing cannot be kept for the next run: %1 cannot be made readable by this user alone</source>
        <translation>Parowania panelu punktacji nie można zachować na następne uruchomienie: nie można ustawić %1 jako czytelnego tylko dla tego użytkownika</translation>
    </message>
    <message>
        <source>The live feed cannot listen on the network on port %1: %2</source>
        <translation>Transmisja na żywo nie może nasłuchiwać w sieci na porcie %1: %2</translation>
    </message>
    <message>
        <source>Live Feed</source>
        <translation>Transmisja na żywo</translation>
    </message>
    <message>
        <source>The port to serve the live feed on:</source>
        <translation>Port transmisji na żywo:</translation>
    </message>
    <message>
        <source>The live feed cannot start on port %1: %2</source>
        <translation>Transmisja na żywo nie może wystartować na porcie %1: %2</translation>
    </message>
    <message>
        <source>Live feed open to the network at %1</source>
        <translation>Transmisja na żywo otwarta w sieci pod %1</translation>
    </message>
    <message>
        <source>Scoring pad open to the network</source>
        <translation>Panel punktacji otwarty w sieci</translation>
    </message>
    <message>
        <source>Live feed at %1</source>
        <translation>Transmisja na żywo pod %1</translation>
    </message>
    <message>
        <source>The game cannot be taken up: %1</source>
        <translation>Nie można wznowić gry: %1</translation>
    </message>
</context>
<context>
    <name>TSetupForm</name>
    <message>
        <source>%1 v %2, frames %3-%4, %5-%6 in the frame, last played %7 %8</source>
        <extracomment>A game on record: %1 v %2 the players, %3-%4 the frames won, %5-%6 the scores in the frame in play, %7 %8 the date and the time it was last played</extracomment>
        <translation>%1 – %2, frejmy %3-%4, %5-%6 we frejmie, ostatnio grana %7 %8</translation>
    </message>
    <message>
        <source>Player 1 Name</source>
        <translation>Imię gracza 1</translation>
    </message>
    <message>
        <source>Player 2 Name</source>
        <translation>Imię gracza 2</translation>
    </message>
    <message>
        <source>First to</source>
        <translation>Do</translation>
    </message>
    <message>
        <source>frames wins</source>
        <translation>wygranych frejmów</translation>
    </message>
    <message>
        <source>Player 1 name</source>
        <translation>Imię gracza 1</translation>
    </message>
    <message>
        <source>Player 2 name</source>
        <translation>Imię gracza 2</translation>
    </message>
    <message>
        <source>Frames to win</source>
        <translation>Frejmy do wygranej</translation>
    </message>
    <message>
        <source>Records</source>
        <extracomment>The button that offers the windows over the record of games</extracomment>
        <translation>Zapisy</translation>
    </message>
    <message>
        <source>Past Games, Players, the League Table and Help (Alt+R)</source>
        <translation>Poprzednie gry, gracze, tabela ligowa i pomoc (Alt+R)</translation>
    </message>
    <message>
        <source>Player 1 Score</source>
        <translation>Wynik gracza 1</translation>
    </message>
    <message>
        <source>Player 2 Score</source>
        <translation>Wynik gracza 2</translation>
    </message>
    <message>
        <source>Player 1 Frames Won</source>
        <translation>Wygrane frejmy gracza 1</translation>
    </message>
    <message>
        <source>Player 2 Frames Won</source>
        <translation>Wygrane frejmy gracza 2</translation>
    </message>
    <message>
        <source>Reds on Table</source>
        <translation>Czerwone na stole</translation>
    </message>
    <message>
        <source>Player 1 score</source>
        <translation>Wynik gracza 1</translation>
    </message>
    <message>
        <source>Player 2 score</source>
        <translation>Wynik gracza 2</translation>
    </message>
    <message>
        <source>Player 1 frames won</source>
        <translation>Wygrane frejmy gracza 1</translation>
    </message>
    <message>
        <source>Player 2 frames won</source>
        <translation>Wygrane frejmy gracza 2</translation>
    </message>
    <message>
        <source>Reds on table</source>
        <translation>Czerwone na stole</translation>
    </message>
    <message>
        <source>Competition</source>
        <translation>Rozgrywki</translation>
    </message>
    <message>
        <source>Player 1 Start</source>
        <translation>Fora gracza 1</translation>
    </message>
    <message>
        <source>Player 2 Start</source>
        <translation>Fora gracza 2</translation>
    </message>
    <message>
        <source>Broke Off</source>
        <translation>Rozbijał</translation>
    </message>
    <message>
        <source>Player 1 start</source>
        <translation>Fora gracza 1</translation>
    </message>
    <message>
        <source>Player 2 start</source>
        <translation>Fora gracza 2</translation>
    </message>
    <message>
        <source>Setup</source>
        <translation>Ustawienia</translation>
    </message>
    <message>
        <source>More Settings</source>
        <translation>Więcej ustawień</translation>
    </message>
    <message>
        <source>Player 1</source>
        <translation>Gracz 1</translation>
    </message>
    <message>
        <source>Player 2</source>
        <translation>Gracz 2</translation>
    </message>
    <message>
        <source>Broke off</source>
        <translation>Rozbijał</translation>
    </message>
    <message>
        <source>Who broke off the frame the game starts in</source>
        <translation>Kto rozbijał we frejmie, od którego zaczyna się gra</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>More...</source>
        <translation>Więcej...</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Anuluj</translation>
    </message>
    <message>
        <source>Resume</source>
        <extracomment>Takes up the unfinished game offered</extracomment>
        <translation>Wznów</translation>
    </message>
</context>
</TS>
