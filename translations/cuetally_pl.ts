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
    <name>BreakChart</name>
    <message>
        <source>Highest break per game</source>
        <translation>Najwyższy brejk w każdej grze</translation>
    </message>
    <message>
        <source>No games</source>
        <translation>Brak gier</translation>
    </message>
</context>
<context>
    <name>FrameMarks</name>
    <message>
        <source>broke off</source>
        <extracomment>A mark on a frame&apos;s score: this player broke off.</extracomment>
        <translation>rozbijał</translation>
    </message>
    <message>
        <source>conceded or awarded</source>
        <extracomment>A mark on a frame&apos;s score: the frame was won by a concession or awarded.</extracomment>
        <translation>poddany lub przyznany</translation>
    </message>
    <message>
        <source>on the re-spotted black</source>
        <extracomment>A mark on a frame&apos;s score: the frame was won on the re-spotted black.</extracomment>
        <translation>na ponownie ustawionej czarnej</translation>
    </message>
</context>
<context>
    <name>GameTexts</name>
    <message>
        <source>%1, frame %2 at %3</source>
        <extracomment>Where an unfinished game stands: the frames won, then the frame in play and its scores.</extracomment>
        <translation>%1, frejm %2 przy stanie %3</translation>
    </message>
    <message>
        <source>%1 won %2</source>
        <translation>%1 zwycięża %2</translation>
    </message>
    <message>
        <source>%1 v %2</source>
        <extracomment>The players of a game: &quot;Ann Carter v Bea Lindqvist&quot;.</extracomment>
        <translation>%1 – %2</translation>
    </message>
    <message>
        <source>%1, %2</source>
        <extracomment>A day, then the times of day of a game on it.</extracomment>
        <translation>%1, %2</translation>
    </message>
    <message>
        <source>No frame played</source>
        <translation>Nie rozegrano frejma</translation>
    </message>
    <message>
        <source>Table %1</source>
        <extracomment>Where a game collected from a league&apos;s own table was played</extracomment>
        <translation>Stół %1</translation>
    </message>
    <message>
        <source>%1, table %2</source>
        <extracomment>Where a game collected from a venue was played: the venue&apos;s name, then the table&apos;s</extracomment>
        <translation>%1, stół %2</translation>
    </message>
</context>
<context>
    <name>GamesOnRecord</name>
    <message>
        <source>the game is in play</source>
        <translation>mecz jest w toku</translation>
    </message>
    <message>
        <source>the game is not on record</source>
        <translation>meczu nie ma w zapisach</translation>
    </message>
    <message>
        <source>a step of the game does not take where it stands</source>
        <translation>krok meczu nie pasuje do stanu gry</translation>
    </message>
    <message>
        <source>the game does not start with its setup</source>
        <translation>mecz nie zaczyna się od ustawień</translation>
    </message>
    <message>
        <source>the steps of the game in play are not all on disk yet</source>
        <translation>nie wszystkie kroki trwającego meczu są już zapisane na dysku</translation>
    </message>
    <message>
        <source>the game is already in play here</source>
        <translation>ten mecz jest już tutaj w toku</translation>
    </message>
    <message>
        <source>the game is being kept by another program</source>
        <translation>mecz jest prowadzony przez inny program</translation>
    </message>
    <message>
        <source>a game begins with its start</source>
        <translation>mecz zaczyna się od rozpoczęcia</translation>
    </message>
    <message>
        <source>it is on record already, as game %1</source>
        <extracomment>%1 is the number of the game on record</extracomment>
        <translation>jest już w zapisach jako mecz %1</translation>
    </message>
    <message>
        <source>the game holds a step this program does not know (%1)</source>
        <extracomment>%1 is the step&apos;s kind as the file names it</extracomment>
        <translation>mecz zawiera krok, którego ten program nie zna (%1)</translation>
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
    <name>LeagueExports</name>
    <message>
        <source>unfinished</source>
        <extracomment>A player&apos;s game in their record: not finished.</extracomment>
        <translation>nieukończona</translation>
    </message>
    <message>
        <source>won</source>
        <translation>wygrana</translation>
    </message>
    <message>
        <source>lost</source>
        <translation>przegrana</translation>
    </message>
    <message>
        <source>%1 (drawn)</source>
        <extracomment>A result in the league: the players and their frames, level.</extracomment>
        <translation>%1 (remis)</translation>
    </message>
    <message>
        <source>%1 (unfinished)</source>
        <translation>%1 (nieukończona)</translation>
    </message>
    <message>
        <source>%1 points a win, %2 a draw, %3 a loss</source>
        <translation>%1 pkt. za wygraną, %2 za remis, %3 za porażkę</translation>
    </message>
    <message>
        <source>None.</source>
        <extracomment>Nothing to list under a heading.</extracomment>
        <translation>Brak.</translation>
    </message>
    <message>
        <source>Standings</source>
        <translation>Tabela</translation>
    </message>
    <message>
        <source>#</source>
        <extracomment>The standings&apos; columns, short: the place, the player, played, won, drawn, lost, frames for, frames against, the difference, the points, the highest break.</extracomment>
        <translation>Poz.</translation>
    </message>
    <message>
        <source>Player</source>
        <translation>Zawodnik</translation>
    </message>
    <message>
        <source>P</source>
        <extracomment>Short for &quot;played&quot;, a column of the standings.</extracomment>
        <translation>M</translation>
    </message>
    <message>
        <source>W</source>
        <extracomment>Short for &quot;won&quot;, a column of the standings.</extracomment>
        <translation>W</translation>
    </message>
    <message>
        <source>D</source>
        <extracomment>Short for &quot;drawn&quot;, a column of the standings.</extracomment>
        <translation>R</translation>
    </message>
    <message>
        <source>L</source>
        <extracomment>Short for &quot;lost&quot;, a column of the standings.</extracomment>
        <translation>P</translation>
    </message>
    <message>
        <source>F</source>
        <extracomment>Short for &quot;frames for&quot;, a column of the standings.</extracomment>
        <translation>F+</translation>
    </message>
    <message>
        <source>A</source>
        <extracomment>Short for &quot;frames against&quot;, a column of the standings.</extracomment>
        <translation>F−</translation>
    </message>
    <message>
        <source>Diff</source>
        <extracomment>Short for &quot;frame difference&quot;, a column of the standings.</extracomment>
        <translation>Różn.</translation>
    </message>
    <message>
        <source>Pts</source>
        <extracomment>Short for &quot;points&quot;, a column of the standings.</extracomment>
        <translation>Pkt</translation>
    </message>
    <message>
        <source>HB</source>
        <extracomment>Short for &quot;highest break&quot;, a column.</extracomment>
        <translation>NB</translation>
    </message>
    <message>
        <source>No game counted yet.</source>
        <translation>Nie zaliczono jeszcze żadnej gry.</translation>
    </message>
    <message>
        <source>Results</source>
        <translation>Wyniki</translation>
    </message>
    <message>
        <source>Day</source>
        <translation>Dzień</translation>
    </message>
    <message>
        <source>Result</source>
        <translation>Wynik</translation>
    </message>
    <message>
        <source>Game</source>
        <extracomment>The column of the games&apos; numbers on record.</extracomment>
        <translation>Gra</translation>
    </message>
    <message>
        <source>Breaks of 50 or more</source>
        <translation>Brejki 50+ punktów</translation>
    </message>
    <message>
        <source>Points</source>
        <translation>Punkty</translation>
    </message>
    <message>
        <source>Frame</source>
        <translation>Frejm</translation>
    </message>
    <message>
        <source>League table</source>
        <translation>Tabela ligi</translation>
    </message>
    <message>
        <source>Player&apos;s record</source>
        <translation>Zapis zawodnika</translation>
    </message>
    <message>
        <source>Also written: %1</source>
        <extracomment>The other spellings of a player&apos;s name merged into their record.</extracomment>
        <translation>Inne zapisy: %1</translation>
    </message>
    <message>
        <source>Figures</source>
        <translation>Statystyki</translation>
    </message>
    <message>
        <source>Games played (won)</source>
        <translation>Rozegrane gry (wygrane)</translation>
    </message>
    <message>
        <source>Frames won and lost</source>
        <translation>Frejmy wygrane i przegrane</translation>
    </message>
    <message>
        <source>Points scored</source>
        <translation>Zdobyte punkty</translation>
    </message>
    <message>
        <source>Highest break</source>
        <translation>Najwyższy brejk</translation>
    </message>
    <message>
        <source>Breaks of 50+ (100+)</source>
        <translation>Brejki 50+ (100+)</translation>
    </message>
    <message>
        <source>Average break of 10+</source>
        <translation>Średni brejk 10+</translation>
    </message>
    <message>
        <source>Fouls a frame</source>
        <translation>Faule na frejm</translation>
    </message>
    <message>
        <source>Points given away a frame</source>
        <translation>Oddane punkty na frejm</translation>
    </message>
    <message>
        <source>Average frame</source>
        <translation>Średni czas frejma</translation>
    </message>
    <message>
        <source>Last played</source>
        <translation>Ostatnio grane</translation>
    </message>
    <message>
        <source>Games</source>
        <translation>Gry</translation>
    </message>
    <message>
        <source>Opponent</source>
        <translation>Przeciwnik</translation>
    </message>
    <message>
        <source>Frames</source>
        <translation>Frejmy</translation>
    </message>
    <message>
        <source>Competition</source>
        <translation>Rozgrywki</translation>
    </message>
    <message>
        <source>League table: %1</source>
        <translation>Tabela ligi: %1</translation>
    </message>
    <message>
        <source>Player&apos;s record: %1</source>
        <translation>Zapis zawodnika: %1</translation>
    </message>
</context>
<context>
    <name>Leagues</name>
    <message>
        <source>No player of that name is on record.</source>
        <translation>Brak zapisanego zawodnika o tym nazwisku.</translation>
    </message>
    <message>
        <source>A name to merge is needed.</source>
        <translation>Potrzebne jest nazwisko do scalenia.</translation>
    </message>
    <message>
        <source>The setup&apos;s names for players not named stand for no one, and are not merged.</source>
        <translation>Domyślne nazwy z ustawień dla nienazwanych zawodników nie oznaczają nikogo i nie są scalane.</translation>
    </message>
    <message>
        <source>“%1” cannot be merged into a player merged into it.</source>
        <translation>„%1” nie może zostać scalony z zawodnikiem, który został już z nim scalony.</translation>
    </message>
    <message>
        <source>A name for the player is needed</source>
        <translation>Potrzebne jest nazwisko zawodnika</translation>
    </message>
    <message>
        <source>The setup&apos;s names for players not named stand for no one, and are not merged</source>
        <translation>Domyślne nazwy z ustawień dla nienazwanych zawodników nie oznaczają nikogo i nie są scalane</translation>
    </message>
    <message>
        <source>“%1” is the name of another player, %2: choose them too to count them all as one</source>
        <translation>„%1” to nazwisko innego zawodnika, %2: wybierz również jego, aby liczyć wszystkich jako jednego</translation>
    </message>
    <message>
        <source>A competition needs a name.</source>
        <translation>Rozgrywki muszą mieć nazwę.</translation>
    </message>
    <message>
        <source>There is no competition “%1” on record.</source>
        <translation>Brak zapisanych rozgrywek „%1”.</translation>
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
    <name>Pages</name>
    <message>
        <source>Page %1 of %2</source>
        <translation>Strona %1 z %2</translation>
    </message>
</context>
<context>
    <name>PastGamesModel</name>
    <message>
        <source>In play</source>
        <extracomment>A game&apos;s state: kept in play by another scoreboard sharing the record.</extracomment>
        <translation>W grze</translation>
    </message>
    <message>
        <source>In play elsewhere</source>
        <translation>W grze gdzie indziej</translation>
    </message>
    <message>
        <source>Finished</source>
        <translation>Zakończona</translation>
    </message>
    <message>
        <source>Unfinished</source>
        <translation>Nieukończona</translation>
    </message>
    <message>
        <source>%1 (best of %2)</source>
        <translation>%1 (best of %2)</translation>
    </message>
    <message>
        <source>Last played</source>
        <translation>Ostatnio grane</translation>
    </message>
    <message>
        <source>Players</source>
        <translation>Zawodnicy</translation>
    </message>
    <message>
        <source>Result</source>
        <translation>Wynik</translation>
    </message>
    <message>
        <source>State</source>
        <translation>Stan</translation>
    </message>
    <message>
        <source>Competition</source>
        <translation>Rozgrywki</translation>
    </message>
    <message>
        <source>Played at</source>
        <extracomment>The venue and the table a game collected from a venue was played at</extracomment>
        <translation>Miejsce gry</translation>
    </message>
</context>
<context>
    <name>PdfRecord</name>
    <message>
        <source>%1 v %2</source>
        <extracomment>The players of a game: &quot;Ann Carter v Bea Lindqvist&quot;.</extracomment>
        <translation>%1 – %2</translation>
    </message>
    <message>
        <source>over, not yet closed</source>
        <extracomment>A frame&apos;s winner in the table of frames.</extracomment>
        <translation>zakończony, jeszcze niezamknięty</translation>
    </message>
    <message>
        <source>in play</source>
        <translation>w grze</translation>
    </message>
    <message>
        <source>%1 won %2</source>
        <translation>%1 zwycięża %2</translation>
    </message>
    <message>
        <source>Unfinished at %1 in frames, frame %2 in play at %3</source>
        <translation>Nieukończona przy stanie %1 we frejmach, frejm %2 w grze przy stanie %3</translation>
    </message>
    <message>
        <source>Unfinished at %1 in frames</source>
        <translation>Nieukończona przy stanie %1 we frejmach</translation>
    </message>
    <message>
        <source>Game record</source>
        <translation>Zapis gry</translation>
    </message>
    <message>
        <source>First to %1 (best of %2)</source>
        <translation>Do %1 wygranych (best of %2)</translation>
    </message>
    <message>
        <source>1 frame</source>
        <translation>1 frejm</translation>
    </message>
    <message numerus="yes">
        <source>%n frames</source>
        <translation>
            <numerusform>%n frejm</numerusform>
            <numerusform>%n frejmy</numerusform>
            <numerusform>%n frejmów</numerusform>
        </translation>
    </message>
    <message>
        <source>%1, %2 on average</source>
        <extracomment>The frames played, then the average length of a frame.</extracomment>
        <translation>%1, średnio %2</translation>
    </message>
    <message>
        <source>Frames won</source>
        <translation>Wygrane frejmy</translation>
    </message>
    <message>
        <source>Points</source>
        <translation>Punkty</translation>
    </message>
    <message>
        <source>Highest break</source>
        <translation>Najwyższy brejk</translation>
    </message>
    <message>
        <source>Fouls</source>
        <translation>Faule</translation>
    </message>
    <message>
        <source>%1 (%2 points given)</source>
        <extracomment>A player&apos;s fouls, and the points they gave away by them.</extracomment>
        <translation>%1 (%2 pkt. oddanych)</translation>
    </message>
    <message>
        <source>Start</source>
        <extracomment>The points a handicapped player begins every frame from.</extracomment>
        <translation>Handicap</translation>
    </message>
    <message>
        <source>Misses</source>
        <translation>Missy</translation>
    </message>
    <message>
        <source>Play Again</source>
        <extracomment>How often each player was asked to play again after a foul.</extracomment>
        <translation>Zagraj ponownie</translation>
    </message>
    <message>
        <source>Frames</source>
        <translation>Frejmy</translation>
    </message>
    <message>
        <source>Frame</source>
        <translation>Frejm</translation>
    </message>
    <message>
        <source>Started</source>
        <translation>Początek</translation>
    </message>
    <message>
        <source>Length</source>
        <translation>Czas</translation>
    </message>
    <message>
        <source>Winner</source>
        <translation>Zwycięzca</translation>
    </message>
    <message>
        <source>High breaks</source>
        <translation>Najwyższe brejki</translation>
    </message>
    <message>
        <source>Breaks of %1 or more</source>
        <translation>Brejki %1+ punktów</translation>
    </message>
    <message>
        <source>None.</source>
        <extracomment>No break reached the size listed.</extracomment>
        <translation>Brak.</translation>
    </message>
    <message>
        <source>Player</source>
        <translation>Zawodnik</translation>
    </message>
    <message>
        <source>At</source>
        <extracomment>The column of the times of day a break was made at.</extracomment>
        <translation>Godz.</translation>
    </message>
    <message>
        <source>Breaks: none</source>
        <translation>Brejki: brak</translation>
    </message>
    <message>
        <source>Breaks: %1</source>
        <translation>Brejki: %1</translation>
    </message>
    <message>
        <source>Misses: %1</source>
        <translation>Missy: %1</translation>
    </message>
    <message>
        <source>Play Again: %1</source>
        <extracomment>The players asked to play again after a foul in the frame, each with how often.</extracomment>
        <translation>Zagraj ponownie: %1</translation>
    </message>
    <message>
        <source>Frame %1: %2</source>
        <translation>Frejm %1: %2</translation>
    </message>
    <message>
        <source>Winner: %1</source>
        <translation>Zwycięzca: %1</translation>
    </message>
    <message>
        <source>Won by %1</source>
        <translation>Wygrał: %1</translation>
    </message>
    <message>
        <source>Won by %1, %2</source>
        <translation>Wygrał: %1, %2</translation>
    </message>
    <message>
        <source>broken off by %1</source>
        <translation>rozbijał: %1</translation>
    </message>
    <message>
        <source>from %1 %2</source>
        <extracomment>An unfinished frame: the day and the time of day it began.</extracomment>
        <translation>od %1 %2</translation>
    </message>
    <message>
        <source>Game record: %1 v %2</source>
        <translation>Zapis gry: %1 – %2</translation>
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
    <message numerus="yes">
        <source>%1: %n misses</source>
        <extracomment>%1 is the player; %n the misses in a row</extracomment>
        <translation>
            <numerusform>%1: %n miss</numerusform>
            <numerusform>%1: %n missy</numerusform>
            <numerusform>%1: %n missów</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>PlayersModel</name>
    <message>
        <source>%1 (also %2)</source>
        <extracomment>A player with the other spellings of their name merged into them.</extracomment>
        <translation>%1 (także %2)</translation>
    </message>
    <message>
        <source>Player</source>
        <translation>Zawodnik</translation>
    </message>
    <message>
        <source>Played</source>
        <extracomment>A column: the games a player played.</extracomment>
        <translation>Rozegrane</translation>
    </message>
    <message>
        <source>Won</source>
        <extracomment>A column: the games a player won.</extracomment>
        <translation>Wygrane</translation>
    </message>
    <message>
        <source>Frames won</source>
        <translation>Wygrane frejmy</translation>
    </message>
    <message>
        <source>Frames lost</source>
        <translation>Przegrane frejmy</translation>
    </message>
    <message>
        <source>Points</source>
        <translation>Punkty</translation>
    </message>
    <message>
        <source>Highest break</source>
        <translation>Najwyższy brejk</translation>
    </message>
    <message>
        <source>50+</source>
        <extracomment>A column: the breaks of 50 points or more.</extracomment>
        <translation>50+</translation>
    </message>
    <message>
        <source>100+</source>
        <extracomment>A column: the breaks of 100 points or more.</extracomment>
        <translation>100+</translation>
    </message>
    <message>
        <source>Average break (10+)</source>
        <translation>Średni brejk (10+)</translation>
    </message>
    <message>
        <source>Fouls/frame</source>
        <translation>Faule/frejm</translation>
    </message>
    <message>
        <source>Given away/frame</source>
        <extracomment>A column: the points a player gave away by fouls, per frame.</extracomment>
        <translation>Oddane/frejm</translation>
    </message>
    <message>
        <source>Average frame</source>
        <translation>Średni czas frejma</translation>
    </message>
    <message>
        <source>Last game</source>
        <translation>Ostatnia gra</translation>
    </message>
</context>
<context>
    <name>QFileDialog</name>
    <message>
        <source>Back</source>
        <translation>Powrót</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Otwórz</translation>
    </message>
    <message>
        <source>&amp;Open</source>
        <translation>&amp;Otwórz</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>&amp;Zachowaj</translation>
    </message>
    <message>
        <source>Files</source>
        <translation>Pliki</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is write protected.
Do you want to delete it anyway?</source>
        <translation>&apos;%1&apos; jest zabezpieczony przed zapisem.
Czy na pewno chcesz go usunąć?</translation>
    </message>
    <message>
        <source>Are you sure you want to delete &apos;%1&apos;?</source>
        <translation>Czy na pewno chcesz usunąć &quot;%1&quot;?</translation>
    </message>
    <message>
        <source>List of places and bookmarks</source>
        <translation>Lista miejsc i zakładek</translation>
    </message>
    <message>
        <source>File &amp;name:</source>
        <translation>Nazwa &amp;pliku:</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Usuń</translation>
    </message>
    <message>
        <source>New Folder</source>
        <translation>Nowy katalog</translation>
    </message>
    <message>
        <source>Parent Directory</source>
        <translation>Katalog wyżej</translation>
    </message>
    <message>
        <source>&amp;New Folder</source>
        <translation>&amp;Nowy katalog</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Usuń</translation>
    </message>
    <message>
        <source>Look in:</source>
        <translation>Szukaj w:</translation>
    </message>
    <message>
        <source>Create a New Folder</source>
        <translation>Utwórz nowy katalog</translation>
    </message>
    <message>
        <source>Files of type:</source>
        <translation>Pliki rodzaju:</translation>
    </message>
    <message>
        <source>Find Directory</source>
        <translation>Znajdź katalog</translation>
    </message>
    <message>
        <source>Show &amp;hidden files</source>
        <translation>Pokaż &amp;ukryte pliki</translation>
    </message>
    <message>
        <source>Save As</source>
        <translation>Zachowaj jako</translation>
    </message>
    <message>
        <source>%1
Directory not found.
Please verify the correct directory name was given.</source>
        <translation>%1
Brak katalogu.
Sprawdź podaną nazwę katalogu.</translation>
    </message>
    <message>
        <source>Sidebar</source>
        <translation>Pasek boczny</translation>
    </message>
    <message>
        <source>List View</source>
        <translation>Lista</translation>
    </message>
    <message>
        <source>&amp;Choose</source>
        <translation>&amp;Wybierz</translation>
    </message>
    <message>
        <source>&amp;Delete</source>
        <translation>&amp;Usuń</translation>
    </message>
    <message>
        <source>All files (*)</source>
        <translation>Wszystkie pliki (*)</translation>
    </message>
    <message>
        <source>All Files (*)</source>
        <translation>Wszystkie pliki (*)</translation>
    </message>
    <message>
        <source>Directories</source>
        <translation>Katalogi</translation>
    </message>
    <message>
        <source>&amp;Rename</source>
        <translation>&amp;Zmień nazwę</translation>
    </message>
    <message>
        <source>Could not delete directory.</source>
        <translation>Nie można usunąć katalogu.</translation>
    </message>
    <message>
        <source>Directory:</source>
        <translation>Katalog:</translation>
    </message>
    <message>
        <source>%1 already exists.
Do you want to replace it?</source>
        <translation>%1 już istnieje.
Czy chcesz go zastąpić?</translation>
    </message>
    <message>
        <source>Forward</source>
        <translation>Do przodu</translation>
    </message>
    <message>
        <source>Go forward</source>
        <translation>Przejdź dalej</translation>
    </message>
    <message>
        <source>Go to the parent directory</source>
        <translation>Przejdź do katalogu wyżej</translation>
    </message>
    <message>
        <source>Recent Places</source>
        <translation>Ostatnie miejsca</translation>
    </message>
    <message>
        <source>Go back</source>
        <translation>Wróć</translation>
    </message>
    <message>
        <source>Change to detail view mode</source>
        <translation>Pokaż szczegóły</translation>
    </message>
    <message>
        <source>Create New Folder</source>
        <translation>Utwórz nowy katalog</translation>
    </message>
    <message>
        <source>Detail View</source>
        <translation>Szczegóły</translation>
    </message>
    <message>
        <source>%1
File not found.
Please verify the correct file name was given.</source>
        <translation>%1
Brak pliku.
Sprawdź podaną nazwę pliku.</translation>
    </message>
    <message>
        <source>Change to list view mode</source>
        <translation>Pokaż listę</translation>
    </message>
</context>
<context>
    <name>QFileSystemModel</name>
    <message>
        <source>Kind</source>
        <translation>Typ</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nazwa</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Rozmiar</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Rodzaj</translation>
    </message>
    <message>
        <source>My Computer</source>
        <translation>Mój komputer</translation>
    </message>
    <message>
        <source>Computer</source>
        <translation>Komputer</translation>
    </message>
    <message>
        <source>Date Modified</source>
        <translation>Data modyfikacji</translation>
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
    <name>RecordWindows</name>
    <message>
        <source>League Table</source>
        <translation>Tabela ligi</translation>
    </message>
    <message>
        <source>Past Games</source>
        <translation>Poprzednie gry</translation>
    </message>
    <message>
        <source>Players</source>
        <translation>Zawodnicy</translation>
    </message>
    <message>
        <source>%1 - %2</source>
        <extracomment>A window&apos;s title: the program&apos;s name, then the window&apos;s.</extracomment>
        <translation>%1 - %2</translation>
    </message>
    <message>
        <source>Save &amp;PDF…</source>
        <translation>Zapisz &amp;PDF…</translation>
    </message>
    <message>
        <source>Save &amp;CSV…</source>
        <translation>Zapisz &amp;CSV…</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>Za&amp;mknij</translation>
    </message>
    <message>
        <source>Save as PDF</source>
        <translation>Zapisz jako PDF</translation>
    </message>
    <message>
        <source>PDF files (*.pdf)</source>
        <translation>Pliki PDF (*.pdf)</translation>
    </message>
    <message>
        <source>Save as CSV</source>
        <translation>Zapisz jako CSV</translation>
    </message>
    <message>
        <source>CSV files (*.csv)</source>
        <translation>Pliki CSV (*.csv)</translation>
    </message>
    <message>
        <source>Report</source>
        <translation>Raport</translation>
    </message>
    <message>
        <source>Collect Results</source>
        <translation>Zbieranie wyników</translation>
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
    <name>TAudienceScreen</name>
    <message>
        <source>%1 - Audience</source>
        <translation>%1 - Widzowie</translation>
    </message>
    <message>
        <source>Player %1 name</source>
        <translation>Nazwisko zawodnika %1</translation>
    </message>
    <message>
        <source>Player %1 score</source>
        <translation>Wynik zawodnika %1</translation>
    </message>
    <message>
        <source>Player %1 highest break</source>
        <translation>Najwyższy brejk zawodnika %1</translation>
    </message>
    <message>
        <source>Frames won</source>
        <translation>Wygrane frejmy</translation>
    </message>
    <message>
        <source>Length of the game</source>
        <translation>Długość meczu</translation>
    </message>
    <message>
        <source>Current break</source>
        <translation>Bieżący brejk</translation>
    </message>
    <message>
        <source>Ball on</source>
        <translation>Bila do wbicia</translation>
    </message>
    <message>
        <source>Points remaining</source>
        <translation>Pozostałe punkty</translation>
    </message>
    <message>
        <source>Snookers required</source>
        <translation>Potrzebne snookery</translation>
    </message>
    <message>
        <source>Misses in a row</source>
        <translation>Missy z rzędu</translation>
    </message>
    <message>
        <source>Result</source>
        <translation>Wynik</translation>
    </message>
    <message>
        <source>Frame</source>
        <extracomment>The name of the figure that shows the frame&apos;s number and running time.</extracomment>
        <translation>Frejm</translation>
    </message>
    <message>
        <source>At the table</source>
        <translation>Przy stole</translation>
    </message>
    <message>
        <source>Highest break %1</source>
        <translation>Najwyższy brejk %1</translation>
    </message>
    <message>
        <source>Best of %1</source>
        <translation>Best of %1</translation>
    </message>
    <message>
        <source>Break %1</source>
        <translation>Brejk %1</translation>
    </message>
    <message>
        <source>%1 remaining</source>
        <translation>Pozostało %1</translation>
    </message>
    <message>
        <source>Snookers required: %1</source>
        <translation>Potrzebne snookery: %1</translation>
    </message>
    <message>
        <source>Game over</source>
        <translation>Koniec gry</translation>
    </message>
    <message>
        <source>Frame %1 · %2</source>
        <translation>Frejm %1 · %2</translation>
    </message>
</context>
<context>
    <name>TCollectResultsScreen</name>
    <message>
        <source>%1, unfinished</source>
        <extracomment>A game collected from a venue&apos;s table before its end: &quot;Ann v Bea, 2–1, unfinished&quot;.</extracomment>
        <translation>%1, nieukończona</translation>
    </message>
    <message>
        <source>Refused: %1</source>
        <extracomment>%1 is the reason, in the system&apos;s words.</extracomment>
        <translation>Odrzucono: %1</translation>
    </message>
    <message>
        <source>Not written: %1</source>
        <extracomment>%1 is the reason, in the system&apos;s words.</extracomment>
        <translation>Nie zapisano: %1</translation>
    </message>
    <message>
        <source>Filed, in the place of an earlier version</source>
        <translation>Złożono, w miejsce wcześniejszej wersji</translation>
    </message>
    <message>
        <source>On record already</source>
        <translation>Już w zapisie</translation>
    </message>
    <message>
        <source>Filed</source>
        <translation>Złożono</translation>
    </message>
    <message>
        <source>League&apos;s &amp;broker</source>
        <translation>&amp;Broker ligi</translation>
    </message>
    <message>
        <source>&amp;User</source>
        <translation>&amp;Użytkownik</translation>
    </message>
    <message>
        <source>&amp;Password</source>
        <translation>&amp;Hasło</translation>
    </message>
    <message>
        <source>&amp;Certificates</source>
        <translation>&amp;Certyfikaty</translation>
    </message>
    <message>
        <source>The system&apos;s, unless a file is chosen</source>
        <translation>Systemowe, chyba że wybrano plik</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Zamknij</translation>
    </message>
    <message>
        <source>Arrived</source>
        <translation>Nadeszło</translation>
    </message>
    <message>
        <source>Played at</source>
        <translation>Miejsce gry</translation>
    </message>
    <message>
        <source>Game</source>
        <translation>Gra</translation>
    </message>
    <message>
        <source>The league&apos;s broker cannot be read: %1</source>
        <translation>Nie można odczytać adresu brokera ligi: %1</translation>
    </message>
    <message>
        <source>Games are not being saved, so none can be collected: %1</source>
        <translation>Gry nie są zapisywane, więc żadnej nie można zebrać: %1</translation>
    </message>
    <message>
        <source>The league&apos;s broker cannot be reached: %1</source>
        <translation>Nie można połączyć się z brokerem ligi: %1</translation>
    </message>
    <message>
        <source>The league&apos;s certificates</source>
        <translation>Certyfikaty ligi</translation>
    </message>
    <message>
        <source>Certificates (*.pem *.crt);;All files (*)</source>
        <translation>Certyfikaty (*.pem *.crt);;Wszystkie pliki (*)</translation>
    </message>
    <message>
        <source>&amp;Stop Collecting</source>
        <translation>Zatrzymaj &amp;zbieranie</translation>
    </message>
    <message>
        <source>&amp;Start Collecting</source>
        <translation>Rozpocznij &amp;zbieranie</translation>
    </message>
    <message>
        <source>Collecting from the league&apos;s broker at %1</source>
        <translation>Zbieranie z brokera ligi pod adresem %1</translation>
    </message>
    <message>
        <source>The league&apos;s broker at %1: %2; trying again from time to time</source>
        <extracomment>%2 is the reason, in the system&apos;s words.</extracomment>
        <translation>Broker ligi pod adresem %1: %2; ponowne próby co jakiś czas</translation>
    </message>
    <message>
        <source>Reaching the league&apos;s broker at %1…</source>
        <translation>Łączenie z brokerem ligi pod adresem %1…</translation>
    </message>
    <message>
        <source>Collecting stopped: %1. The broker keeps the records not filed for the next start</source>
        <extracomment>%1 is the reason, in the system&apos;s words; the broker keeps what was not filed.</extracomment>
        <translation>Zbieranie zatrzymane: %1. Broker zachowuje niezłożone zapisy do następnego uruchomienia</translation>
    </message>
    <message>
        <source>Not collecting</source>
        <translation>Bez zbierania</translation>
    </message>
    <message>
        <source>Filed: %1    Refused: %2</source>
        <translation>Złożono: %1    Odrzucono: %2</translation>
    </message>
    <message>
        <source>Bro&amp;wse…</source>
        <translation>&amp;Przeglądaj…</translation>
    </message>
    <message>
        <source>mqtts://league.example.org</source>
        <extracomment>An example of the league&apos;s broker&apos;s address; example.org is a name kept for examples.</extracomment>
        <translation>mqtts://liga.example.org</translation>
    </message>
    <message>
        <source>Certificates go with a broker in TLS, whose address begins with mqtts://</source>
        <translation>Certyfikaty dotyczą brokera z TLS, którego adres zaczyna się od mqtts://</translation>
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
    <name>TLeagueScreen</name>
    <message>
        <source>unfinished</source>
        <extracomment>A game in the league&apos;s results.</extracomment>
        <translation>nieukończona</translation>
    </message>
    <message>
        <source>drawn</source>
        <translation>remis</translation>
    </message>
    <message>
        <source>#</source>
        <extracomment>The column of the places in the standings.</extracomment>
        <translation>Poz.</translation>
    </message>
    <message>
        <source>Player</source>
        <translation>Zawodnik</translation>
    </message>
    <message>
        <source>Played</source>
        <translation>Rozegrane</translation>
    </message>
    <message>
        <source>Won</source>
        <translation>Wygrane</translation>
    </message>
    <message>
        <source>Drawn</source>
        <translation>Remisy</translation>
    </message>
    <message>
        <source>Lost</source>
        <translation>Przegrane</translation>
    </message>
    <message>
        <source>Frames for</source>
        <translation>Frejmy wygrane</translation>
    </message>
    <message>
        <source>Frames against</source>
        <translation>Frejmy przegrane</translation>
    </message>
    <message>
        <source>Difference</source>
        <translation>Różnica</translation>
    </message>
    <message>
        <source>Points</source>
        <translation>Punkty</translation>
    </message>
    <message>
        <source>Highest break</source>
        <translation>Najwyższy brejk</translation>
    </message>
    <message>
        <source>Frames</source>
        <translation>Frejmy</translation>
    </message>
    <message>
        <source>Break</source>
        <translation>Brejk</translation>
    </message>
    <message>
        <source>Frame</source>
        <translation>Frejm</translation>
    </message>
    <message>
        <source>Results</source>
        <translation>Wyniki</translation>
    </message>
    <message>
        <source>Breaks of 50 and over</source>
        <translation>Brejki 50+ punktów</translation>
    </message>
    <message>
        <source>&amp;Competition</source>
        <translation>&amp;Rozgrywki</translation>
    </message>
    <message>
        <source>Competition</source>
        <translation>Rozgrywki</translation>
    </message>
    <message>
        <source>&amp;From</source>
        <translation>&amp;Od</translation>
    </message>
    <message>
        <source>From</source>
        <translation>Od</translation>
    </message>
    <message>
        <source>&amp;To</source>
        <translation>&amp;Do</translation>
    </message>
    <message>
        <source>To</source>
        <translation>Do</translation>
    </message>
    <message>
        <source>Points for a win</source>
        <translation>Punkty za wygraną</translation>
    </message>
    <message>
        <source>Points for a draw</source>
        <translation>Punkty za remis</translation>
    </message>
    <message>
        <source>Points for a loss</source>
        <translation>Punkty za porażkę</translation>
    </message>
    <message>
        <source>a draw</source>
        <extracomment>Follows &quot;Points for a win&quot; and its box: the points for a draw.</extracomment>
        <translation>remis</translation>
    </message>
    <message>
        <source>a loss</source>
        <extracomment>Follows &quot;a draw&quot; and its box: the points for a loss.</extracomment>
        <translation>porażka</translation>
    </message>
    <message>
        <source>The games on record cannot be read: %1</source>
        <translation>Nie można odczytać zapisanych gier: %1</translation>
    </message>
    <message>
        <source>The points cannot be kept: %1</source>
        <translation>Nie można zapisać punktacji: %1</translation>
    </message>
    <message>
        <source>The table cannot be read: %1</source>
        <translation>Nie można odczytać tabeli: %1</translation>
    </message>
    <message>
        <source>No game on record is in a competition: give one at the setup, or in Past Games</source>
        <translation>Żadna zapisana gra nie należy do rozgrywek: podaj je przy ustawieniach gry lub w oknie Poprzednie gry</translation>
    </message>
    <message>
        <source>1 game</source>
        <translation>1 gra</translation>
    </message>
    <message numerus="yes">
        <source>%n games</source>
        <translation>
            <numerusform>%n gra</numerusform>
            <numerusform>%n gry</numerusform>
            <numerusform>%n gier</numerusform>
        </translation>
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
        <translation>&amp;Zagraj ponownie</translation>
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
    <message>
        <source>&amp;League</source>
        <translation>&amp;Liga</translation>
    </message>
    <message>
        <source>&amp;Collect Results…</source>
        <translation>Zbieraj &amp;wyniki…</translation>
    </message>
    <message>
        <source>Collecting results</source>
        <extracomment>Short, in the menu bar: League &gt; Collect Results… is collecting</extracomment>
        <translation>Zbieranie wyników</translation>
    </message>
</context>
<context>
    <name>TPastGamesScreen</name>
    <message>
        <source>&amp;Report...</source>
        <translation>&amp;Raport...</translation>
    </message>
    <message>
        <source>Re&amp;sume</source>
        <extracomment>Takes up the game chosen, to play it on.</extracomment>
        <translation>&amp;Wznów</translation>
    </message>
    <message>
        <source>&amp;Delete...</source>
        <translation>&amp;Usuń...</translation>
    </message>
    <message>
        <source>Co&amp;mpetition...</source>
        <translation>Roz&amp;grywki...</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Zamknij</translation>
    </message>
    <message>
        <source>Games are not being saved: %1</source>
        <translation>Gry nie są zapisywane: %1</translation>
    </message>
    <message>
        <source>The games on record cannot be read: %1</source>
        <translation>Nie można odczytać zapisanych gier: %1</translation>
    </message>
    <message>
        <source>1 game on record</source>
        <translation>1 zapisana gra</translation>
    </message>
    <message numerus="yes">
        <source>%n games on record</source>
        <translation>
            <numerusform>%n zapisana gra</numerusform>
            <numerusform>%n zapisane gry</numerusform>
            <numerusform>%n zapisanych gier</numerusform>
        </translation>
    </message>
    <message>
        <source>The game&apos;s report cannot be shown: %1</source>
        <translation>Nie można pokazać raportu gry: %1</translation>
    </message>
    <message>
        <source>The scoreboard is waiting for an answer in another window: answer it, then take up the game</source>
        <translation>Tablica czeka na odpowiedź w innym oknie: odpowiedz, a potem wznów grę</translation>
    </message>
    <message>
        <source>Take up another game</source>
        <translation>Wznów inną grę</translation>
    </message>
    <message>
        <source>The game cannot be taken up: %1</source>
        <translation>Nie można wznowić gry: %1</translation>
    </message>
    <message>
        <source>Delete the game %1, last played %2 (%3)? It cannot be brought back.</source>
        <translation>Usunąć grę %1, ostatnio graną %2 (%3)? Nie będzie można jej przywrócić.</translation>
    </message>
    <message>
        <source>The game cannot be deleted: %1</source>
        <translation>Nie można usunąć gry: %1</translation>
    </message>
    <message>
        <source>Competition</source>
        <translation>Rozgrywki</translation>
    </message>
    <message>
        <source>The competition the game %1 counts for (none when empty):</source>
        <translation>Rozgrywki, do których liczy się gra %1 (puste: żadne):</translation>
    </message>
    <message>
        <source>The competition cannot be set: %1</source>
        <translation>Nie można ustawić rozgrywek: %1</translation>
    </message>
</context>
<context>
    <name>TPlayerPage</name>
    <message>
        <source>%1, unfinished</source>
        <translation>%1, nieukończona</translation>
    </message>
    <message>
        <source>Won %1</source>
        <translation>Wygrana %1</translation>
    </message>
    <message>
        <source>Drawn %1</source>
        <translation>Remis %1</translation>
    </message>
    <message>
        <source>Lost %1</source>
        <translation>Przegrana %1</translation>
    </message>
    <message>
        <source>Played %1, won %2 · frames won %3, lost %4 · %5 points</source>
        <translation>Rozegrane %1, wygrane %2 · frejmy wygrane %3, przegrane %4 · %5 pkt.</translation>
    </message>
    <message>
        <source>Highest break %1 · breaks of 50+: %2, of 100+: %3 · average break of 10+: %4</source>
        <translation>Najwyższy brejk %1 · brejki 50+: %2, 100+: %3 · średni brejk 10+: %4</translation>
    </message>
    <message>
        <source>Fouls per frame %1 · points given away per frame %2 · average frame %3</source>
        <translation>Faule na frejm %1 · oddane punkty na frejm %2 · średni frejm %3</translation>
    </message>
    <message>
        <source>Played</source>
        <translation>Rozegrane</translation>
    </message>
    <message>
        <source>Opponent</source>
        <translation>Przeciwnik</translation>
    </message>
    <message>
        <source>Result</source>
        <translation>Wynik</translation>
    </message>
    <message>
        <source>Highest break</source>
        <translation>Najwyższy brejk</translation>
    </message>
    <message>
        <source>Competition</source>
        <translation>Rozgrywki</translation>
    </message>
    <message>
        <source>the player is no longer on record</source>
        <translation>zawodnika nie ma już w zapisie</translation>
    </message>
    <message>
        <source>The game&apos;s report cannot be shown: %1</source>
        <translation>Nie można pokazać raportu gry: %1</translation>
    </message>
</context>
<context>
    <name>TPlayersScreen</name>
    <message>
        <source>Find a player</source>
        <translation>Znajdź zawodnika</translation>
    </message>
    <message>
        <source>&amp;Open…</source>
        <translation>&amp;Otwórz…</translation>
    </message>
    <message>
        <source>&amp;Merge…</source>
        <extracomment>Counts several spellings of a name as one player.</extracomment>
        <translation>&amp;Scal…</translation>
    </message>
    <message>
        <source>&amp;Split…</source>
        <extracomment>Counts a spelling merged into a player as a player of its own again.</extracomment>
        <translation>&amp;Rozdziel…</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Zamknij</translation>
    </message>
    <message>
        <source>The games on record cannot be read: %1</source>
        <translation>Nie można odczytać zapisanych gier: %1</translation>
    </message>
    <message>
        <source>1 player</source>
        <translation>1 zawodnik</translation>
    </message>
    <message numerus="yes">
        <source>%n players</source>
        <translation>
            <numerusform>%n zawodnik</numerusform>
            <numerusform>%n zawodników</numerusform>
            <numerusform>%n zawodników</numerusform>
        </translation>
    </message>
    <message>
        <source>The player&apos;s page cannot be shown: %1</source>
        <translation>Nie można pokazać strony zawodnika: %1</translation>
    </message>
    <message>
        <source>Merge players</source>
        <translation>Scal zawodników</translation>
    </message>
    <message>
        <source>Count %1 as one player, named:</source>
        <translation>Licz %1 jako jednego zawodnika o nazwisku:</translation>
    </message>
    <message>
        <source>The players cannot be merged: %1</source>
        <translation>Nie można scalić zawodników: %1</translation>
    </message>
    <message>
        <source>Split a spelling off</source>
        <translation>Oddziel zapis nazwiska</translation>
    </message>
    <message>
        <source>Count as a player of its own the spelling of %1:</source>
        <translation>Licz jako osobnego zawodnika zapis nazwiska %1:</translation>
    </message>
    <message>
        <source>The spelling cannot be split off: %1</source>
        <translation>Nie można oddzielić zapisu nazwiska: %1</translation>
    </message>
</context>
<context>
    <name>TReportScreen</name>
    <message>
        <source>Frame</source>
        <translation>Frejm</translation>
    </message>
    <message>
        <source>Player</source>
        <translation>Zawodnik</translation>
    </message>
    <message>
        <source>Break</source>
        <translation>Brejk</translation>
    </message>
    <message>
        <source>Made at</source>
        <translation>Godzina</translation>
    </message>
    <message>
        <source>No game in play</source>
        <translation>Brak trwającej gry</translation>
    </message>
    <message>
        <source>%1 · best of %2</source>
        <translation>%1 · best of %2</translation>
    </message>
    <message>
        <source>In play: %1 · best of %2</source>
        <translation>W grze: %1 · best of %2</translation>
    </message>
    <message>
        <source>Unfinished: %1 · best of %2</source>
        <translation>Nieukończona: %1 · best of %2</translation>
    </message>
    <message>
        <source>average frame %1</source>
        <translation>średni frejm %1</translation>
    </message>
    <message>
        <source>Starts %1</source>
        <translation>Handicap %1</translation>
    </message>
    <message>
        <source>Points %1</source>
        <translation>Punkty %1</translation>
    </message>
    <message>
        <source>highest breaks %1</source>
        <translation>najwyższe brejki %1</translation>
    </message>
    <message>
        <source>fouls %1 (%2 points)</source>
        <translation>faule %1 (%2 pkt.)</translation>
    </message>
    <message>
        <source>misses %1</source>
        <translation>missy %1</translation>
    </message>
    <message>
        <source>Play Again %1</source>
        <extracomment>How often each player was asked to play again after a foul.</extracomment>
        <translation>Zagraj ponownie %1</translation>
    </message>
    <message>
        <source>Winner</source>
        <translation>Zwycięzca</translation>
    </message>
    <message>
        <source>Highest breaks</source>
        <translation>Najwyższe brejki</translation>
    </message>
    <message>
        <source>Fouls</source>
        <translation>Faule</translation>
    </message>
    <message>
        <source>Misses</source>
        <translation>Missy</translation>
    </message>
    <message>
        <source>Play Again</source>
        <extracomment>A column: how often each player was asked to play again after a foul.</extracomment>
        <translation>Zagraj ponownie</translation>
    </message>
    <message>
        <source>Started</source>
        <translation>Początek</translation>
    </message>
    <message>
        <source>Length</source>
        <translation>Czas</translation>
    </message>
    <message>
        <source>on the black</source>
        <extracomment>A frame&apos;s winner, while a level frame waits for its re-spotted black.</extracomment>
        <translation>na czarnej</translation>
    </message>
    <message>
        <source>in play</source>
        <translation>w grze</translation>
    </message>
    <message>
        <source>unfinished</source>
        <translation>nieukończony</translation>
    </message>
    <message>
        <source>No breaks of %1 and over</source>
        <translation>Brak brejków %1+ punktów</translation>
    </message>
    <message>
        <source>Breaks of %1 and over</source>
        <translation>Brejki %1+ punktów</translation>
    </message>
    <message>
        <source>Frame %1: won by %2 in %3</source>
        <translation>Frejm %1: wygrał %2 w %3</translation>
    </message>
    <message>
        <source>Frame %1: won by %2 in %3, %4</source>
        <translation>Frejm %1: wygrał %2 w %3, %4</translation>
    </message>
    <message>
        <source>Frame %1: level, to be settled on the black</source>
        <translation>Frejm %1: remis, rozstrzygnie czarna</translation>
    </message>
    <message>
        <source>Frame %1: in play</source>
        <translation>Frejm %1: w grze</translation>
    </message>
    <message>
        <source>Frame %1: unfinished</source>
        <translation>Frejm %1: nieukończony</translation>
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
<context>
    <name>Times</name>
    <message>
        <source>%1 s</source>
        <translation>%1 s</translation>
    </message>
    <message>
        <source>%1 min</source>
        <translation>%1 min</translation>
    </message>
    <message>
        <source>%1 min %2 s</source>
        <translation>%1 min %2 s</translation>
    </message>
    <message>
        <source>%1 h</source>
        <translation>%1 godz.</translation>
    </message>
    <message>
        <source>%1 h %2 min</source>
        <translation>%1 godz. %2 min</translation>
    </message>
    <message>
        <source>%1 (+1 day)</source>
        <translation>%1 (+1 dzień)</translation>
    </message>
    <message numerus="yes">
        <source>%1 (+%n days)</source>
        <translation>
            <numerusform>%1 (+%n dzień)</numerusform>
            <numerusform>%1 (+%n dni)</numerusform>
            <numerusform>%1 (+%n dni)</numerusform>
        </translation>
    </message>
    <message>
        <source>ddd d MMM yyyy</source>
        <extracomment>The form of a day on the printed pages, as Qt&apos;s dates read it: ddd the day&apos;s short name, d the day, MMM the month&apos;s short name, yyyy the year.</extracomment>
        <translation>ddd, d MMM yyyy</translation>
    </message>
</context>
</TS>
