<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de">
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
        <translation>Höchstes Break je Spiel</translation>
    </message>
    <message>
        <source>No games</source>
        <translation>Keine Spiele</translation>
    </message>
</context>
<context>
    <name>FrameMarks</name>
    <message>
        <source>broke off</source>
        <extracomment>A mark on a frame&apos;s score: this player broke off.</extracomment>
        <translation>hat angestoßen</translation>
    </message>
    <message>
        <source>conceded or awarded</source>
        <extracomment>A mark on a frame&apos;s score: the frame was won by a concession or awarded.</extracomment>
        <translation>aufgegeben oder zugesprochen</translation>
    </message>
    <message>
        <source>on the re-spotted black</source>
        <extracomment>A mark on a frame&apos;s score: the frame was won on the re-spotted black.</extracomment>
        <translation>auf der neu aufgesetzten Schwarzen</translation>
    </message>
</context>
<context>
    <name>GameTexts</name>
    <message>
        <source>%1, frame %2 at %3</source>
        <extracomment>Where an unfinished game stands: the frames won, then the frame in play and its scores.</extracomment>
        <translation>%1, Frame %2 bei %3</translation>
    </message>
    <message>
        <source>%1 won %2</source>
        <translation>%1 gewann %2</translation>
    </message>
    <message>
        <source>%1 v %2</source>
        <extracomment>The players of a game: &quot;Ann Carter v Bea Lindqvist&quot;.</extracomment>
        <translation>%1 gegen %2</translation>
    </message>
    <message>
        <source>%1, %2</source>
        <extracomment>A day, then the times of day of a game on it.</extracomment>
        <translation>%1, %2</translation>
    </message>
    <message>
        <source>No frame played</source>
        <translation>Kein Frame gespielt</translation>
    </message>
    <message>
        <source>Table %1</source>
        <extracomment>Where a game collected from a league&apos;s own table was played</extracomment>
        <translation>Tisch %1</translation>
    </message>
    <message>
        <source>%1, table %2</source>
        <extracomment>Where a game collected from a venue was played: the venue&apos;s name, then the table&apos;s</extracomment>
        <translation>%1, Tisch %2</translation>
    </message>
</context>
<context>
    <name>GamesOnRecord</name>
    <message>
        <source>the game is in play</source>
        <translation>das Spiel läuft gerade</translation>
    </message>
    <message>
        <source>the game is not on record</source>
        <translation>das Spiel ist nicht gespeichert</translation>
    </message>
    <message>
        <source>a step of the game does not take where it stands</source>
        <translation>ein Schritt des Spiels passt nicht zum Spielstand</translation>
    </message>
    <message>
        <source>the game does not start with its setup</source>
        <translation>das Spiel beginnt nicht mit seiner Einrichtung</translation>
    </message>
    <message>
        <source>the steps of the game in play are not all on disk yet</source>
        <translation>die Schritte des laufenden Spiels sind noch nicht alle gespeichert</translation>
    </message>
    <message>
        <source>the game is already in play here</source>
        <translation>das Spiel läuft hier bereits</translation>
    </message>
    <message>
        <source>the game is being kept by another program</source>
        <translation>das Spiel wird von einem anderen Programm geführt</translation>
    </message>
    <message>
        <source>a game begins with its start</source>
        <translation>ein Spiel beginnt mit seinem Start</translation>
    </message>
    <message>
        <source>it is on record already, as game %1</source>
        <extracomment>%1 is the number of the game on record</extracomment>
        <translation>es ist bereits als Spiel %1 gespeichert</translation>
    </message>
    <message>
        <source>the game holds a step this program does not know (%1)</source>
        <extracomment>%1 is the step&apos;s kind as the file names it</extracomment>
        <translation>das Spiel enthält einen Schritt, den dieses Programm nicht kennt (%1)</translation>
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
        <translation>drückt die Schaltfläche mit dem Fokus oder die Standardschaltfläche des Fensters (Break beenden im Hauptfenster); schließt eine Meldung</translation>
    </message>
    <message>
        <source>Space</source>
        <translation>Leertaste</translation>
    </message>
    <message>
        <source>presses the focused button</source>
        <translation>drückt die Schaltfläche mit dem Fokus</translation>
    </message>
    <message>
        <source>Tab</source>
        <translation>Tab</translation>
    </message>
    <message>
        <source>moves between the buttons and entries</source>
        <translation>wechselt zwischen Schaltflächen und Eingabefeldern</translation>
    </message>
    <message>
        <source>takes back the last step, also with End of Frame or End of Game open</source>
        <translation>nimmt den letzten Schritt zurück, auch bei offenem Frame-Ende oder Spielende</translation>
    </message>
    <message>
        <source>puts back the step taken back</source>
        <translation>stellt den zurückgenommenen Schritt wieder her</translation>
    </message>
    <message>
        <source>Escape</source>
        <translation>Esc</translation>
    </message>
    <message>
        <source>does nothing: windows close through their own buttons</source>
        <translation>bewirkt nichts: Fenster schließen über ihre eigenen Schaltflächen</translation>
    </message>
    <message>
        <source>opens the report of the game in play</source>
        <translation>öffnet den Bericht des laufenden Spiels</translation>
    </message>
    <message>
        <source>opens and closes the audience display; F11 or a double-click on it puts it full screen and back</source>
        <translation>öffnet und schließt die Zuschaueranzeige; F11 oder ein Doppelklick darauf schaltet sie auf Vollbild und zurück</translation>
    </message>
    <message>
        <source>puts the main screen full screen and back (Shift+F11 while the audience display is open)</source>
        <translation>schaltet das Hauptfenster auf Vollbild und zurück (Umschalt+F11, solange die Zuschaueranzeige offen ist)</translation>
    </message>
    <message>
        <source>a red</source>
        <translation>eine Rote</translation>
    </message>
    <message>
        <source>2 to 7</source>
        <translation>2 bis 7</translation>
    </message>
    <message>
        <source>the yellow, green, brown, blue, pink and black, each by its value</source>
        <translation>Gelb, Grün, Braun, Blau, Pink und Schwarz, jede nach ihrem Wert</translation>
    </message>
    <message>
        <source>End of Break</source>
        <translation>Break beenden</translation>
    </message>
    <message>
        <source>the keypad&apos;s Enter</source>
        <translation>Enter des Ziffernblocks</translation>
    </message>
    <message>
        <source>End of Break on the main screen, whatever button has the focus</source>
        <translation>Break beenden im Hauptfenster, gleich welche Schaltfläche den Fokus hat</translation>
    </message>
    <message>
        <source>Foul...</source>
        <translation>Foul...</translation>
    </message>
    <message>
        <source>Freeball Potted</source>
        <translation>Freeball gelocht</translation>
    </message>
    <message>
        <source>P, or the keypad&apos;s decimal key</source>
        <translation>P oder die Komma-Taste des Ziffernblocks</translation>
    </message>
    <message>
        <source>Play Again, after a foul</source>
        <translation>Erneut spielen lassen, nach einem Foul</translation>
    </message>
    <message>
        <source>takes back the last step</source>
        <translation>nimmt den letzten Schritt zurück</translation>
    </message>
    <message>
        <source>puts it back</source>
        <translation>stellt ihn wieder her</translation>
    </message>
    <message>
        <source>Keys</source>
        <translation>Tasten</translation>
    </message>
    <message>
        <source>On the main screen, whatever has the focus, and in the report and Past Games, from the numeric keypad (NumLock on or off) or the main keys:</source>
        <translation>Im Hauptfenster, gleich was den Fokus hat, sowie im Bericht und in Frühere Spiele, auf dem Ziffernblock (NumLock an oder aus) oder den Haupttasten:</translation>
    </message>
    <message>
        <source>A scoreboard for a game of snooker, kept by one operator who mirrors a real table on the screen. Every step of every game is kept on disk.</source>
        <translation>Eine Anzeigetafel für eine Partie Snooker, geführt von einem Bediener, der einen echten Tisch auf dem Bildschirm nachbildet. Jeder Schritt jedes Spiels wird auf der Festplatte gespeichert.</translation>
    </message>
</context>
<context>
    <name>LeagueExports</name>
    <message>
        <source>unfinished</source>
        <extracomment>A player&apos;s game in their record: not finished.</extracomment>
        <translation>nicht beendet</translation>
    </message>
    <message>
        <source>won</source>
        <translation>gewonnen</translation>
    </message>
    <message>
        <source>lost</source>
        <translation>verloren</translation>
    </message>
    <message>
        <source>%1 (drawn)</source>
        <extracomment>A result in the league: the players and their frames, level.</extracomment>
        <translation>%1 (unentschieden)</translation>
    </message>
    <message>
        <source>%1 (unfinished)</source>
        <translation>%1 (nicht beendet)</translation>
    </message>
    <message>
        <source>%1 points a win, %2 a draw, %3 a loss</source>
        <translation>%1 Punkte für einen Sieg, %2 für ein Unentschieden, %3 für eine Niederlage</translation>
    </message>
    <message>
        <source>None.</source>
        <extracomment>Nothing to list under a heading.</extracomment>
        <translation>Keine.</translation>
    </message>
    <message>
        <source>Standings</source>
        <translation>Tabelle</translation>
    </message>
    <message>
        <source>#</source>
        <extracomment>The standings&apos; columns, short: the place, the player, played, won, drawn, lost, frames for, frames against, the difference, the points, the highest break.</extracomment>
        <translation>Pl.</translation>
    </message>
    <message>
        <source>Player</source>
        <translation>Spieler</translation>
    </message>
    <message>
        <source>P</source>
        <extracomment>Short for &quot;played&quot;, a column of the standings.</extracomment>
        <translation>Sp</translation>
    </message>
    <message>
        <source>W</source>
        <extracomment>Short for &quot;won&quot;, a column of the standings.</extracomment>
        <translation>S</translation>
    </message>
    <message>
        <source>D</source>
        <extracomment>Short for &quot;drawn&quot;, a column of the standings.</extracomment>
        <translation>U</translation>
    </message>
    <message>
        <source>L</source>
        <extracomment>Short for &quot;lost&quot;, a column of the standings.</extracomment>
        <translation>N</translation>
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
        <translation>Diff.</translation>
    </message>
    <message>
        <source>Pts</source>
        <extracomment>Short for &quot;points&quot;, a column of the standings.</extracomment>
        <translation>Pkt.</translation>
    </message>
    <message>
        <source>HB</source>
        <extracomment>Short for &quot;highest break&quot;, a column.</extracomment>
        <translation>HB</translation>
    </message>
    <message>
        <source>No game counted yet.</source>
        <translation>Noch kein Spiel gewertet.</translation>
    </message>
    <message>
        <source>Results</source>
        <translation>Ergebnisse</translation>
    </message>
    <message>
        <source>Day</source>
        <translation>Tag</translation>
    </message>
    <message>
        <source>Result</source>
        <translation>Ergebnis</translation>
    </message>
    <message>
        <source>Game</source>
        <extracomment>The column of the games&apos; numbers on record.</extracomment>
        <translation>Spiel</translation>
    </message>
    <message>
        <source>Breaks of 50 or more</source>
        <translation>Breaks ab 50</translation>
    </message>
    <message>
        <source>Points</source>
        <translation>Punkte</translation>
    </message>
    <message>
        <source>Frame</source>
        <translation>Frame</translation>
    </message>
    <message>
        <source>League table</source>
        <translation>Ligatabelle</translation>
    </message>
    <message>
        <source>Player&apos;s record</source>
        <translation>Bilanz des Spielers</translation>
    </message>
    <message>
        <source>Also written: %1</source>
        <extracomment>The other spellings of a player&apos;s name merged into their record.</extracomment>
        <translation>Auch geschrieben: %1</translation>
    </message>
    <message>
        <source>Figures</source>
        <translation>Zahlen</translation>
    </message>
    <message>
        <source>Games played (won)</source>
        <translation>Gespielte Spiele (gewonnen)</translation>
    </message>
    <message>
        <source>Frames won and lost</source>
        <translation>Frames gewonnen und verloren</translation>
    </message>
    <message>
        <source>Points scored</source>
        <translation>Erzielte Punkte</translation>
    </message>
    <message>
        <source>Highest break</source>
        <translation>Höchstes Break</translation>
    </message>
    <message>
        <source>Breaks of 50+ (100+)</source>
        <translation>Breaks ab 50 (ab 100)</translation>
    </message>
    <message>
        <source>Average break of 10+</source>
        <translation>Durchschnittliches Break ab 10</translation>
    </message>
    <message>
        <source>Fouls a frame</source>
        <translation>Fouls je Frame</translation>
    </message>
    <message>
        <source>Points given away a frame</source>
        <translation>Abgegebene Punkte je Frame</translation>
    </message>
    <message>
        <source>Average frame</source>
        <translation>Durchschnittlicher Frame</translation>
    </message>
    <message>
        <source>Last played</source>
        <translation>Zuletzt gespielt</translation>
    </message>
    <message>
        <source>Games</source>
        <translation>Spiele</translation>
    </message>
    <message>
        <source>Opponent</source>
        <translation>Gegner</translation>
    </message>
    <message>
        <source>Frames</source>
        <translation>Frames</translation>
    </message>
    <message>
        <source>Competition</source>
        <translation>Wettbewerb</translation>
    </message>
    <message>
        <source>League table: %1</source>
        <translation>Ligatabelle: %1</translation>
    </message>
    <message>
        <source>Player&apos;s record: %1</source>
        <translation>Bilanz des Spielers: %1</translation>
    </message>
</context>
<context>
    <name>Leagues</name>
    <message>
        <source>No player of that name is on record.</source>
        <translation>Kein Spieler dieses Namens ist gespeichert.</translation>
    </message>
    <message>
        <source>A name to merge is needed.</source>
        <translation>Ein Name zum Zusammenführen wird benötigt.</translation>
    </message>
    <message>
        <source>The setup&apos;s names for players not named stand for no one, and are not merged.</source>
        <translation>Die Platzhalternamen der Einrichtung für unbenannte Spieler stehen für niemanden und werden nicht zusammengeführt.</translation>
    </message>
    <message>
        <source>“%1” cannot be merged into a player merged into it.</source>
        <translation>„%1“ kann nicht mit einem Spieler zusammengeführt werden, der bereits in „%1“ aufgegangen ist.</translation>
    </message>
    <message>
        <source>A name for the player is needed</source>
        <translation>Ein Name für den Spieler wird benötigt</translation>
    </message>
    <message>
        <source>The setup&apos;s names for players not named stand for no one, and are not merged</source>
        <translation>Die Platzhalternamen der Einrichtung für unbenannte Spieler stehen für niemanden und werden nicht zusammengeführt</translation>
    </message>
    <message>
        <source>“%1” is the name of another player, %2: choose them too to count them all as one</source>
        <translation>„%1“ ist der Name eines anderen Spielers, %2: Wählen Sie ihn mit aus, um alle als einen zu zählen</translation>
    </message>
    <message>
        <source>A competition needs a name.</source>
        <translation>Ein Wettbewerb braucht einen Namen.</translation>
    </message>
    <message>
        <source>There is no competition “%1” on record.</source>
        <translation>Es ist kein Wettbewerb „%1“ gespeichert.</translation>
    </message>
</context>
<context>
    <name>Leaving</name>
    <message>
        <source>1 step is not saved: %1. %2 anyway?</source>
        <extracomment>%1 why the step is not on disk; %2 what the operator is about to do: &quot;Exit&quot;</extracomment>
        <translation>1 Schritt ist nicht gespeichert: %1. Trotzdem %2?</translation>
    </message>
    <message numerus="yes">
        <source>%n steps are not saved: %1. %2 anyway?</source>
        <translation>
            <numerusform>%n Schritt ist nicht gespeichert: %1. Trotzdem %2?</numerusform>
            <numerusform>%n Schritte sind nicht gespeichert: %1. Trotzdem %2?</numerusform>
        </translation>
    </message>
    <message>
        <source>Exit</source>
        <extracomment>What the operator is about to do, in &quot;… Exit anyway?&quot;</extracomment>
        <translation>beenden</translation>
    </message>
</context>
<context>
    <name>OpenRecord</name>
    <message>
        <source>Open Record</source>
        <translation>Aufzeichnung öffnen</translation>
    </message>
    <message>
        <source>Game records (*.json);;All files (*)</source>
        <translation>Spielaufzeichnungen (*.json);;Alle Dateien (*)</translation>
    </message>
    <message>
        <source>%1 is not a game&apos;s record: %2</source>
        <translation>%1 ist keine Spielaufzeichnung: %2</translation>
    </message>
    <message>
        <source>The game in %1 cannot be put on record: games are not being saved (%2)</source>
        <translation>Das Spiel in %1 kann nicht übernommen werden: Spiele werden nicht gespeichert (%2)</translation>
    </message>
    <message>
        <source>The game in %1, %2, is on record already as game %3</source>
        <extracomment>%1 the file, %2 the players, %3 the game&apos;s number on record</extracomment>
        <translation>Das Spiel in %1, %2, ist bereits als Spiel %3 gespeichert</translation>
    </message>
    <message>
        <source>The game in %1 cannot be put on record: %2</source>
        <translation>Das Spiel in %1 kann nicht übernommen werden: %2</translation>
    </message>
    <message>
        <source>%1 is on record as game %2</source>
        <translation>%1 ist als Spiel %2 gespeichert</translation>
    </message>
</context>
<context>
    <name>Pages</name>
    <message>
        <source>Page %1 of %2</source>
        <translation>Seite %1 von %2</translation>
    </message>
</context>
<context>
    <name>PastGamesModel</name>
    <message>
        <source>In play</source>
        <extracomment>A game&apos;s state: kept in play by another scoreboard sharing the record.</extracomment>
        <translation>Läuft</translation>
    </message>
    <message>
        <source>In play elsewhere</source>
        <translation>Läuft an einem anderen Tisch</translation>
    </message>
    <message>
        <source>Finished</source>
        <translation>Beendet</translation>
    </message>
    <message>
        <source>Unfinished</source>
        <translation>Nicht beendet</translation>
    </message>
    <message>
        <source>%1 (best of %2)</source>
        <translation>%1 (Best of %2)</translation>
    </message>
    <message>
        <source>Last played</source>
        <translation>Zuletzt gespielt</translation>
    </message>
    <message>
        <source>Players</source>
        <translation>Spieler</translation>
    </message>
    <message>
        <source>Result</source>
        <translation>Ergebnis</translation>
    </message>
    <message>
        <source>State</source>
        <translation>Stand</translation>
    </message>
    <message>
        <source>Competition</source>
        <translation>Wettbewerb</translation>
    </message>
    <message>
        <source>Played at</source>
        <extracomment>The venue and the table a game collected from a venue was played at</extracomment>
        <translation>Gespielt in</translation>
    </message>
</context>
<context>
    <name>PdfRecord</name>
    <message>
        <source>%1 v %2</source>
        <extracomment>The players of a game: &quot;Ann Carter v Bea Lindqvist&quot;.</extracomment>
        <translation>%1 gegen %2</translation>
    </message>
    <message>
        <source>over, not yet closed</source>
        <extracomment>A frame&apos;s winner in the table of frames.</extracomment>
        <translation>vorbei, noch nicht abgeschlossen</translation>
    </message>
    <message>
        <source>in play</source>
        <translation>läuft</translation>
    </message>
    <message>
        <source>%1 won %2</source>
        <translation>%1 gewann %2</translation>
    </message>
    <message>
        <source>Unfinished at %1 in frames, frame %2 in play at %3</source>
        <translation>Nicht beendet bei %1 Frames, Frame %2 läuft bei %3</translation>
    </message>
    <message>
        <source>Unfinished at %1 in frames</source>
        <translation>Nicht beendet bei %1 Frames</translation>
    </message>
    <message>
        <source>Game record</source>
        <translation>Spielbericht</translation>
    </message>
    <message>
        <source>First to %1 (best of %2)</source>
        <translation>Wer zuerst %1 gewinnt (Best of %2)</translation>
    </message>
    <message>
        <source>1 frame</source>
        <translation>1 Frame</translation>
    </message>
    <message numerus="yes">
        <source>%n frames</source>
        <translation>
            <numerusform>%n Frame</numerusform>
            <numerusform>%n Frames</numerusform>
        </translation>
    </message>
    <message>
        <source>%1, %2 on average</source>
        <extracomment>The frames played, then the average length of a frame.</extracomment>
        <translation>%1, durchschnittlich %2</translation>
    </message>
    <message>
        <source>Frames won</source>
        <translation>Gewonnene Frames</translation>
    </message>
    <message>
        <source>Points</source>
        <translation>Punkte</translation>
    </message>
    <message>
        <source>Highest break</source>
        <translation>Höchstes Break</translation>
    </message>
    <message>
        <source>Fouls</source>
        <translation>Fouls</translation>
    </message>
    <message>
        <source>%1 (%2 points given)</source>
        <extracomment>A player&apos;s fouls, and the points they gave away by them.</extracomment>
        <translation>%1 (%2 Punkte abgegeben)</translation>
    </message>
    <message>
        <source>Start</source>
        <extracomment>The points a handicapped player begins every frame from.</extracomment>
        <translation>Vorgabe</translation>
    </message>
    <message>
        <source>Misses</source>
        <translation>Misses</translation>
    </message>
    <message>
        <source>Play Again</source>
        <extracomment>How often each player was asked to play again after a foul.</extracomment>
        <translation>Erneut spielen lassen</translation>
    </message>
    <message>
        <source>Frames</source>
        <translation>Frames</translation>
    </message>
    <message>
        <source>Frame</source>
        <translation>Frame</translation>
    </message>
    <message>
        <source>Started</source>
        <translation>Beginn</translation>
    </message>
    <message>
        <source>Length</source>
        <translation>Dauer</translation>
    </message>
    <message>
        <source>Winner</source>
        <translation>Sieger</translation>
    </message>
    <message>
        <source>High breaks</source>
        <translation>Höchste Breaks</translation>
    </message>
    <message>
        <source>Breaks of %1 or more</source>
        <translation>Breaks ab %1</translation>
    </message>
    <message>
        <source>None.</source>
        <extracomment>No break reached the size listed.</extracomment>
        <translation>Keine.</translation>
    </message>
    <message>
        <source>Player</source>
        <translation>Spieler</translation>
    </message>
    <message>
        <source>At</source>
        <extracomment>The column of the times of day a break was made at.</extracomment>
        <translation>Um</translation>
    </message>
    <message>
        <source>Breaks: none</source>
        <translation>Breaks: keine</translation>
    </message>
    <message>
        <source>Breaks: %1</source>
        <translation>Breaks: %1</translation>
    </message>
    <message>
        <source>Misses: %1</source>
        <translation>Misses: %1</translation>
    </message>
    <message>
        <source>Play Again: %1</source>
        <extracomment>The players asked to play again after a foul in the frame, each with how often.</extracomment>
        <translation>Erneut spielen lassen: %1</translation>
    </message>
    <message>
        <source>Frame %1: %2</source>
        <translation>Frame %1: %2</translation>
    </message>
    <message>
        <source>Winner: %1</source>
        <translation>Sieger: %1</translation>
    </message>
    <message>
        <source>Won by %1</source>
        <translation>Gewonnen von %1</translation>
    </message>
    <message>
        <source>Won by %1, %2</source>
        <translation>Gewonnen von %1, %2</translation>
    </message>
    <message>
        <source>broken off by %1</source>
        <translation>angestoßen von %1</translation>
    </message>
    <message>
        <source>from %1 %2</source>
        <extracomment>An unfinished frame: the day and the time of day it began.</extracomment>
        <translation>ab %1 %2</translation>
    </message>
    <message>
        <source>Game record: %1 v %2</source>
        <translation>Spielbericht: %1 gegen %2</translation>
    </message>
</context>
<context>
    <name>PlayTexts</name>
    <message>
        <source>Red</source>
        <extracomment>The ball on: a red</extracomment>
        <translation>Rot</translation>
    </message>
    <message>
        <source>Colour</source>
        <extracomment>The ball on after a red is potted: any colour</extracomment>
        <translation>Farbe</translation>
    </message>
    <message>
        <source>Yellow</source>
        <extracomment>The ball</extracomment>
        <translation>Gelb</translation>
    </message>
    <message>
        <source>Green</source>
        <extracomment>The ball</extracomment>
        <translation>Grün</translation>
    </message>
    <message>
        <source>Brown</source>
        <extracomment>The ball</extracomment>
        <translation>Braun</translation>
    </message>
    <message>
        <source>Blue</source>
        <extracomment>The ball</extracomment>
        <translation>Blau</translation>
    </message>
    <message>
        <source>Pink</source>
        <extracomment>The ball</extracomment>
        <translation>Pink</translation>
    </message>
    <message>
        <source>Black</source>
        <extracomment>The ball</extracomment>
        <translation>Schwarz</translation>
    </message>
    <message>
        <source>Scores Equal</source>
        <translation>Gleichstand</translation>
    </message>
    <message>
        <source>%1 leading by %2</source>
        <extracomment>%1 is the player, %2 the points between the scores</extracomment>
        <translation>%1 führt mit %2</translation>
    </message>
    <message>
        <source>%1 trailing by %2</source>
        <translation>%1 liegt %2 zurück</translation>
    </message>
    <message>
        <source>%1: 2 misses — a third loses the frame</source>
        <extracomment>%1 is the player, who loses the frame on a third miss in a row</extracomment>
        <translation>%1: 2 Misses – ein drittes verliert den Frame</translation>
    </message>
    <message>
        <source>Frame level at %1: the black is re-spotted</source>
        <translation>Frame unentschieden bei %1: die Schwarze wird neu aufgesetzt</translation>
    </message>
    <message>
        <source>%1 wins the frame %2</source>
        <extracomment>%1 is the winner, %2 the scores, the winner&apos;s first</extracomment>
        <translation>%1 gewinnt den Frame %2</translation>
    </message>
    <message>
        <source>%1 wins %2</source>
        <extracomment>The game won: %1 is the winner, %2 the frames won, the winner&apos;s first</extracomment>
        <translation>%1 gewinnt %2</translation>
    </message>
    <message>
        <source>Game started</source>
        <translation>Spiel begonnen</translation>
    </message>
    <message>
        <source>Red potted</source>
        <translation>Rote gelocht</translation>
    </message>
    <message>
        <source>%1 potted</source>
        <translation>%1 gelocht</translation>
    </message>
    <message>
        <source>Free ball</source>
        <translation>Freeball</translation>
    </message>
    <message>
        <source>End of Break</source>
        <translation>Break beenden</translation>
    </message>
    <message>
        <source>Foul and a miss of %1</source>
        <translation>Foul mit Miss, %1 Punkte</translation>
    </message>
    <message>
        <source>Foul of %1</source>
        <translation>Foul, %1 Punkte</translation>
    </message>
    <message>
        <source>Change Scores</source>
        <translation>Punkte ändern</translation>
    </message>
    <message>
        <source>End Frame</source>
        <translation>Frame beenden</translation>
    </message>
    <message>
        <source>Play Again</source>
        <translation>Erneut spielen lassen</translation>
    </message>
    <message>
        <source>Frame awarded to player %1</source>
        <translation>Frame an Spieler %1 vergeben</translation>
    </message>
    <message>
        <source>End of Frame</source>
        <translation>Frame-Ende</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a valid integer value</source>
        <extracomment>%1 is the text typed where a number was asked for</extracomment>
        <translation>„%1“ ist keine gültige ganze Zahl</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is out of range (%2 to %3)</source>
        <extracomment>%1 is the number typed, %2 and %3 the least and the most taken</extracomment>
        <translation>„%1“ liegt außerhalb des Bereichs (%2 bis %3)</translation>
    </message>
    <message numerus="yes">
        <source>%1: %n misses</source>
        <extracomment>%1 is the player; %n the misses in a row</extracomment>
        <translation>
            <numerusform>%1: %n Miss</numerusform>
            <numerusform>%1: %n Misses</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>PlayersModel</name>
    <message>
        <source>%1 (also %2)</source>
        <extracomment>A player with the other spellings of their name merged into them.</extracomment>
        <translation>%1 (auch %2)</translation>
    </message>
    <message>
        <source>Player</source>
        <translation>Spieler</translation>
    </message>
    <message>
        <source>Played</source>
        <extracomment>A column: the games a player played.</extracomment>
        <translation>Gespielt</translation>
    </message>
    <message>
        <source>Won</source>
        <extracomment>A column: the games a player won.</extracomment>
        <translation>Gewonnen</translation>
    </message>
    <message>
        <source>Frames won</source>
        <translation>Gewonnene Frames</translation>
    </message>
    <message>
        <source>Frames lost</source>
        <translation>Verlorene Frames</translation>
    </message>
    <message>
        <source>Points</source>
        <translation>Punkte</translation>
    </message>
    <message>
        <source>Highest break</source>
        <translation>Höchstes Break</translation>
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
        <translation>Durchschnittliches Break (10+)</translation>
    </message>
    <message>
        <source>Fouls/frame</source>
        <translation>Fouls/Frame</translation>
    </message>
    <message>
        <source>Given away/frame</source>
        <extracomment>A column: the points a player gave away by fouls, per frame.</extracomment>
        <translation>Abgegeben/Frame</translation>
    </message>
    <message>
        <source>Average frame</source>
        <translation>Durchschnittlicher Frame</translation>
    </message>
    <message>
        <source>Last game</source>
        <translation>Letztes Spiel</translation>
    </message>
</context>
<context>
    <name>QFileDialog</name>
    <message>
        <source>Back</source>
        <translation>Zurück</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Öffnen</translation>
    </message>
    <message>
        <source>&amp;Open</source>
        <translation>&amp;Öffnen</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>S&amp;peichern</translation>
    </message>
    <message>
        <source>Files</source>
        <translation>Dateien</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is write protected.
Do you want to delete it anyway?</source>
        <translation>&apos;%1&apos; ist schreibgeschützt.
Möchten Sie die Datei trotzdem löschen?</translation>
    </message>
    <message>
        <source>Are you sure you want to delete &apos;%1&apos;?</source>
        <translation>Sind Sie sicher, dass Sie &apos;%1&apos; löschen möchten?</translation>
    </message>
    <message>
        <source>List of places and bookmarks</source>
        <translation>Liste der Orte und Lesezeichen</translation>
    </message>
    <message>
        <source>File &amp;name:</source>
        <translation>Datei&amp;name:</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Löschen</translation>
    </message>
    <message>
        <source>New Folder</source>
        <translation>Neues Verzeichnis</translation>
    </message>
    <message>
        <source>Parent Directory</source>
        <translation>Übergeordnetes Verzeichnis</translation>
    </message>
    <message>
        <source>&amp;New Folder</source>
        <translation>&amp;Neues Verzeichnis</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Löschen</translation>
    </message>
    <message>
        <source>Look in:</source>
        <translation>Suchen in:</translation>
    </message>
    <message>
        <source>Create a New Folder</source>
        <translation>Neuen Ordner erstellen</translation>
    </message>
    <message>
        <source>Files of type:</source>
        <translation>Dateien des Typs:</translation>
    </message>
    <message>
        <source>Find Directory</source>
        <translation>Verzeichnis suchen</translation>
    </message>
    <message>
        <source>Show &amp;hidden files</source>
        <translation>&amp;Versteckte Dateien anzeigen</translation>
    </message>
    <message>
        <source>Save As</source>
        <translation>Speichern unter</translation>
    </message>
    <message>
        <source>%1
Directory not found.
Please verify the correct directory name was given.</source>
        <translation>%1
Das Verzeichnis konnte nicht gefunden werden.
Stellen Sie sicher, dass der Verzeichnisname richtig ist.</translation>
    </message>
    <message>
        <source>Sidebar</source>
        <translation>Seitenleiste</translation>
    </message>
    <message>
        <source>List View</source>
        <translation>Liste</translation>
    </message>
    <message>
        <source>&amp;Choose</source>
        <translation>&amp;Auswählen</translation>
    </message>
    <message>
        <source>&amp;Delete</source>
        <translation>&amp;Löschen</translation>
    </message>
    <message>
        <source>All files (*)</source>
        <translation>Alle Dateien (*)</translation>
    </message>
    <message>
        <source>All Files (*)</source>
        <translation>Alle Dateien (*)</translation>
    </message>
    <message>
        <source>Directories</source>
        <translation>Verzeichnisse</translation>
    </message>
    <message>
        <source>&amp;Rename</source>
        <translation>&amp;Umbenennen</translation>
    </message>
    <message>
        <source>Could not delete directory.</source>
        <translation>Das Verzeichnis konnte nicht gelöscht werden.</translation>
    </message>
    <message>
        <source>Directory:</source>
        <translation>Verzeichnis:</translation>
    </message>
    <message>
        <source>%1 already exists.
Do you want to replace it?</source>
        <translation>Die Datei %1 existiert bereits.
Soll sie überschrieben werden?</translation>
    </message>
    <message>
        <source>Forward</source>
        <translation>Vorwärts</translation>
    </message>
    <message>
        <source>Go forward</source>
        <translation>Vor</translation>
    </message>
    <message>
        <source>Go to the parent directory</source>
        <translation>Gehe zum übergeordneten Verzeichnis</translation>
    </message>
    <message>
        <source>Recent Places</source>
        <translation>Zuletzt besucht</translation>
    </message>
    <message>
        <source>Go back</source>
        <translation>Zurück</translation>
    </message>
    <message>
        <source>Change to detail view mode</source>
        <translation>Wechsle zu Detailansicht</translation>
    </message>
    <message>
        <source>Create New Folder</source>
        <translation>Neuen Ordner erstellen</translation>
    </message>
    <message>
        <source>Detail View</source>
        <translation>Details</translation>
    </message>
    <message>
        <source>%1
File not found.
Please verify the correct file name was given.</source>
        <translation>%1
Die Datei konnte nicht gefunden werden.
Stellen Sie sicher, dass der Dateiname richtig ist.</translation>
    </message>
    <message>
        <source>Change to list view mode</source>
        <translation>Wechsle zu Listenansicht</translation>
    </message>
</context>
<context>
    <name>QFileSystemModel</name>
    <message>
        <source>Kind</source>
        <translation>Art</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Größe</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Typ</translation>
    </message>
    <message>
        <source>My Computer</source>
        <translation>Mein Computer</translation>
    </message>
    <message>
        <source>Computer</source>
        <translation>Computer</translation>
    </message>
    <message>
        <source>Date Modified</source>
        <translation>Änderungsdatum</translation>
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
        <translation>Speichern</translation>
    </message>
    <message>
        <source>Save All</source>
        <translation>Alle speichern</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Öffnen</translation>
    </message>
    <message>
        <source>&amp;Yes</source>
        <translation>&amp;Ja</translation>
    </message>
    <message>
        <source>Yes to &amp;All</source>
        <translation>Ja, &amp;alle</translation>
    </message>
    <message>
        <source>&amp;No</source>
        <translation>&amp;Nein</translation>
    </message>
    <message>
        <source>N&amp;o to All</source>
        <translation>N&amp;ein, keine</translation>
    </message>
    <message>
        <source>Abort</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Retry</source>
        <translation>Wiederholen</translation>
    </message>
    <message>
        <source>Ignore</source>
        <translation>Ignorieren</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Discard</source>
        <translation>Verwerfen</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Hilfe</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Anwenden</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Zurücksetzen</translation>
    </message>
    <message>
        <source>Restore Defaults</source>
        <translation>Voreinstellungen</translation>
    </message>
</context>
<context>
    <name>RecordWindows</name>
    <message>
        <source>League Table</source>
        <translation>Ligatabelle</translation>
    </message>
    <message>
        <source>Past Games</source>
        <translation>Frühere Spiele</translation>
    </message>
    <message>
        <source>Players</source>
        <translation>Spieler</translation>
    </message>
    <message>
        <source>%1 - %2</source>
        <extracomment>A window&apos;s title: the program&apos;s name, then the window&apos;s.</extracomment>
        <translation>%1 - %2</translation>
    </message>
    <message>
        <source>Save &amp;PDF…</source>
        <translation>&amp;PDF speichern…</translation>
    </message>
    <message>
        <source>Save &amp;CSV…</source>
        <translation>&amp;CSV speichern…</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Schließen</translation>
    </message>
    <message>
        <source>Save as PDF</source>
        <translation>Als PDF speichern</translation>
    </message>
    <message>
        <source>PDF files (*.pdf)</source>
        <translation>PDF-Dateien (*.pdf)</translation>
    </message>
    <message>
        <source>Save as CSV</source>
        <translation>Als CSV speichern</translation>
    </message>
    <message>
        <source>CSV files (*.csv)</source>
        <translation>CSV-Dateien (*.csv)</translation>
    </message>
    <message>
        <source>Report</source>
        <translation>Bericht</translation>
    </message>
    <message>
        <source>Collect Results</source>
        <translation>Ergebnisse sammeln</translation>
    </message>
</context>
<context>
    <name>ScoringPadScreen</name>
    <message>
        <source>Scoring Pad</source>
        <translation>Zähl-Pad</translation>
    </message>
    <message>
        <source>&amp;Serve the pad</source>
        <translation>Pad &amp;bereitstellen</translation>
    </message>
    <message>
        <source>&amp;Listen on the network</source>
        <translation>Im &amp;Netzwerk erreichbar machen</translation>
    </message>
    <message>
        <source>&amp;Copy link</source>
        <translation>Link &amp;kopieren</translation>
    </message>
    <message>
        <source>Pairing &amp;number</source>
        <translation>Kopplungs&amp;nummer</translation>
    </message>
    <message>
        <source>&amp;Renew code</source>
        <translation>Code &amp;erneuern</translation>
    </message>
    <message>
        <source>&amp;Hand over</source>
        <translation>&amp;Übergeben</translation>
    </message>
    <message>
        <source>The pad is off</source>
        <translation>Das Pad ist aus</translation>
    </message>
    <message>
        <source>Open %1 on this machine</source>
        <translation>Öffnen Sie %1 auf diesem Rechner</translation>
    </message>
    <message>
        <source>Open %1 on the phone or tablet</source>
        <translation>Öffnen Sie %1 auf dem Handy oder Tablet</translation>
    </message>
    <message>
        <source>or %1</source>
        <extracomment>Another address of this machine the pad can be opened at</extracomment>
        <translation>oder %1</translation>
    </message>
    <message>
        <source>The live feed listens on this machine only (%1): no phone or tablet can reach the pad until it listens on the network.</source>
        <translation>Der Live-Feed ist nur auf diesem Rechner erreichbar (%1): Kein Handy oder Tablet erreicht das Pad, bis er im Netzwerk erreichbar ist.</translation>
    </message>
    <message>
        <source>Code: %1</source>
        <translation>Code: %1</translation>
    </message>
    <message>
        <source>Pairing number %1 (%2 left)</source>
        <translation>Kopplungsnummer %1 (noch %2)</translation>
    </message>
    <message>
        <source>A pad is scoring</source>
        <translation>Ein Pad zählt</translation>
    </message>
    <message>
        <source>No pad is scoring</source>
        <translation>Kein Pad zählt</translation>
    </message>
</context>
<context>
    <name>TAudienceScreen</name>
    <message>
        <source>%1 - Audience</source>
        <translation>%1 - Zuschauer</translation>
    </message>
    <message>
        <source>Player %1 name</source>
        <translation>Name von Spieler %1</translation>
    </message>
    <message>
        <source>Player %1 score</source>
        <translation>Punktestand von Spieler %1</translation>
    </message>
    <message>
        <source>Player %1 highest break</source>
        <translation>Höchstes Break von Spieler %1</translation>
    </message>
    <message>
        <source>Frames won</source>
        <translation>Gewonnene Frames</translation>
    </message>
    <message>
        <source>Length of the game</source>
        <translation>Länge des Spiels</translation>
    </message>
    <message>
        <source>Current break</source>
        <translation>Aktuelles Break</translation>
    </message>
    <message>
        <source>Ball on</source>
        <translation>Ball an</translation>
    </message>
    <message>
        <source>Points remaining</source>
        <translation>Verbleibende Punkte</translation>
    </message>
    <message>
        <source>Snookers required</source>
        <translation>Benötigte Snooker</translation>
    </message>
    <message>
        <source>Misses in a row</source>
        <translation>Misses in Folge</translation>
    </message>
    <message>
        <source>Result</source>
        <translation>Ergebnis</translation>
    </message>
    <message>
        <source>Frame</source>
        <extracomment>The name of the figure that shows the frame&apos;s number and running time.</extracomment>
        <translation>Frame</translation>
    </message>
    <message>
        <source>At the table</source>
        <translation>Am Tisch</translation>
    </message>
    <message>
        <source>Highest break %1</source>
        <translation>Höchstes Break %1</translation>
    </message>
    <message>
        <source>Best of %1</source>
        <translation>Best of %1</translation>
    </message>
    <message>
        <source>Break %1</source>
        <translation>Break %1</translation>
    </message>
    <message>
        <source>%1 remaining</source>
        <translation>Noch %1 Punkte</translation>
    </message>
    <message>
        <source>Snookers required: %1</source>
        <translation>Benötigte Snooker: %1</translation>
    </message>
    <message>
        <source>Game over</source>
        <translation>Spiel beendet</translation>
    </message>
    <message>
        <source>Frame %1 · %2</source>
        <translation>Frame %1 · %2</translation>
    </message>
</context>
<context>
    <name>TCollectResultsScreen</name>
    <message>
        <source>%1, unfinished</source>
        <extracomment>A game collected from a venue&apos;s table before its end: &quot;Ann v Bea, 2–1, unfinished&quot;.</extracomment>
        <translation>%1, nicht beendet</translation>
    </message>
    <message>
        <source>Refused: %1</source>
        <extracomment>%1 is the reason, in the system&apos;s words.</extracomment>
        <translation>Abgelehnt: %1</translation>
    </message>
    <message>
        <source>Not written: %1</source>
        <extracomment>%1 is the reason, in the system&apos;s words.</extracomment>
        <translation>Nicht geschrieben: %1</translation>
    </message>
    <message>
        <source>Filed, in the place of an earlier version</source>
        <translation>Abgelegt, anstelle einer früheren Fassung</translation>
    </message>
    <message>
        <source>On record already</source>
        <translation>Bereits gespeichert</translation>
    </message>
    <message>
        <source>Filed</source>
        <translation>Abgelegt</translation>
    </message>
    <message>
        <source>League&apos;s &amp;broker</source>
        <translation>&amp;Broker der Liga</translation>
    </message>
    <message>
        <source>&amp;User</source>
        <translation>Ben&amp;utzer</translation>
    </message>
    <message>
        <source>&amp;Password</source>
        <translation>&amp;Passwort</translation>
    </message>
    <message>
        <source>&amp;Certificates</source>
        <translation>&amp;Zertifikate</translation>
    </message>
    <message>
        <source>The system&apos;s, unless a file is chosen</source>
        <translation>Die des Systems, wenn keine Datei gewählt ist</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>Arrived</source>
        <translation>Eingegangen</translation>
    </message>
    <message>
        <source>Played at</source>
        <translation>Gespielt in</translation>
    </message>
    <message>
        <source>Game</source>
        <translation>Spiel</translation>
    </message>
    <message>
        <source>The league&apos;s broker cannot be read: %1</source>
        <translation>Die Adresse des Brokers der Liga ist nicht lesbar: %1</translation>
    </message>
    <message>
        <source>Games are not being saved, so none can be collected: %1</source>
        <translation>Spiele werden nicht gespeichert, daher kann keines gesammelt werden: %1</translation>
    </message>
    <message>
        <source>The league&apos;s broker cannot be reached: %1</source>
        <translation>Der Broker der Liga ist nicht erreichbar: %1</translation>
    </message>
    <message>
        <source>The league&apos;s certificates</source>
        <translation>Die Zertifikate der Liga</translation>
    </message>
    <message>
        <source>Certificates (*.pem *.crt);;All files (*)</source>
        <translation>Zertifikate (*.pem *.crt);;Alle Dateien (*)</translation>
    </message>
    <message>
        <source>&amp;Stop Collecting</source>
        <translation>Sammeln be&amp;enden</translation>
    </message>
    <message>
        <source>&amp;Start Collecting</source>
        <translation>Sammeln &amp;starten</translation>
    </message>
    <message>
        <source>Collecting from the league&apos;s broker at %1</source>
        <translation>Sammelt vom Broker der Liga unter %1</translation>
    </message>
    <message>
        <source>The league&apos;s broker at %1: %2; trying again from time to time</source>
        <extracomment>%2 is the reason, in the system&apos;s words.</extracomment>
        <translation>Der Broker der Liga unter %1: %2; neuer Versuch von Zeit zu Zeit</translation>
    </message>
    <message>
        <source>Reaching the league&apos;s broker at %1…</source>
        <translation>Verbinde mit dem Broker der Liga unter %1…</translation>
    </message>
    <message>
        <source>Collecting stopped: %1. The broker keeps the records not filed for the next start</source>
        <extracomment>%1 is the reason, in the system&apos;s words; the broker keeps what was not filed.</extracomment>
        <translation>Sammeln beendet: %1. Der Broker behält die nicht abgelegten Aufzeichnungen für den nächsten Start</translation>
    </message>
    <message>
        <source>Not collecting</source>
        <translation>Sammelt nicht</translation>
    </message>
    <message>
        <source>Filed: %1    Refused: %2</source>
        <translation>Abgelegt: %1    Abgelehnt: %2</translation>
    </message>
    <message>
        <source>Bro&amp;wse…</source>
        <translation>&amp;Durchsuchen…</translation>
    </message>
    <message>
        <source>mqtts://league.example.org</source>
        <extracomment>An example of the league&apos;s broker&apos;s address; example.org is a name kept for examples.</extracomment>
        <translation>mqtts://liga.example.org</translation>
    </message>
    <message>
        <source>Certificates go with a broker in TLS, whose address begins with mqtts://</source>
        <translation>Zertifikate gehören zu einem Broker mit TLS, dessen Adresse mit mqtts:// beginnt</translation>
    </message>
</context>
<context>
    <name>TForm1</name>
    <message>
        <source>Player 1</source>
        <translation>Spieler 1</translation>
    </message>
    <message>
        <source>Player 2</source>
        <translation>Spieler 2</translation>
    </message>
    <message>
        <source>End of Frame</source>
        <translation>Frame-Ende</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>%1 wins the frame.</source>
        <translation>%1 gewinnt den Frame.</translation>
    </message>
    <message>
        <source>Frame was drawn, which means sudden death on black. Please select the winner:</source>
        <translation>Der Frame endete unentschieden, es folgt die Entscheidung auf Schwarz. Bitte den Sieger wählen:</translation>
    </message>
</context>
<context>
    <name>TForm2</name>
    <message>
        <source>Change Scores</source>
        <translation>Punkte ändern</translation>
    </message>
    <message>
        <source>Enter new scores</source>
        <translation>Neue Punkte eingeben</translation>
    </message>
    <message>
        <source>Reds on Table</source>
        <translation>Rote auf dem Tisch</translation>
    </message>
    <message>
        <source>Player 1 score</source>
        <translation>Punkte Spieler 1</translation>
    </message>
    <message>
        <source>Player 2 score</source>
        <translation>Punkte Spieler 2</translation>
    </message>
    <message>
        <source>Reds on table</source>
        <translation>Rote auf dem Tisch</translation>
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
        <translation>Foul</translation>
    </message>
    <message>
        <source>(Enter 0 to cancel foul)</source>
        <translation>(0 eingeben, um das Foul zu streichen)</translation>
    </message>
    <message>
        <source>Foul points</source>
        <translation>Foulpunkte</translation>
    </message>
    <message>
        <source>Enter 0 to cancel foul</source>
        <translation>0 eingeben, um das Foul zu streichen</translation>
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
        <translation>Der Schiedsrichter gab zum Foul ein Miss</translation>
    </message>
    <message>
        <source>%1 has fouled. How many points is this foul worth?</source>
        <translation>%1 hat ein Foul begangen. Wie viele Punkte ist dieses Foul wert?</translation>
    </message>
</context>
<context>
    <name>TForm4</name>
    <message>
        <source>End of Game</source>
        <translation>Spielende</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Beenden</translation>
    </message>
    <message>
        <source>Report...</source>
        <translation>Bericht...</translation>
    </message>
    <message>
        <source>New Game...</source>
        <translation>Neues Spiel...</translation>
    </message>
</context>
<context>
    <name>TLeagueScreen</name>
    <message>
        <source>unfinished</source>
        <extracomment>A game in the league&apos;s results.</extracomment>
        <translation>nicht beendet</translation>
    </message>
    <message>
        <source>drawn</source>
        <translation>unentschieden</translation>
    </message>
    <message>
        <source>#</source>
        <extracomment>The column of the places in the standings.</extracomment>
        <translation>Pl.</translation>
    </message>
    <message>
        <source>Player</source>
        <translation>Spieler</translation>
    </message>
    <message>
        <source>Played</source>
        <translation>Gespielt</translation>
    </message>
    <message>
        <source>Won</source>
        <translation>Gewonnen</translation>
    </message>
    <message>
        <source>Drawn</source>
        <translation>Unentschieden</translation>
    </message>
    <message>
        <source>Lost</source>
        <translation>Verloren</translation>
    </message>
    <message>
        <source>Frames for</source>
        <translation>Frames für</translation>
    </message>
    <message>
        <source>Frames against</source>
        <translation>Frames gegen</translation>
    </message>
    <message>
        <source>Difference</source>
        <translation>Differenz</translation>
    </message>
    <message>
        <source>Points</source>
        <translation>Punkte</translation>
    </message>
    <message>
        <source>Highest break</source>
        <translation>Höchstes Break</translation>
    </message>
    <message>
        <source>Frames</source>
        <translation>Frames</translation>
    </message>
    <message>
        <source>Break</source>
        <translation>Break</translation>
    </message>
    <message>
        <source>Frame</source>
        <translation>Frame</translation>
    </message>
    <message>
        <source>Results</source>
        <translation>Ergebnisse</translation>
    </message>
    <message>
        <source>Breaks of 50 and over</source>
        <translation>Breaks ab 50</translation>
    </message>
    <message>
        <source>&amp;Competition</source>
        <translation>&amp;Wettbewerb</translation>
    </message>
    <message>
        <source>Competition</source>
        <translation>Wettbewerb</translation>
    </message>
    <message>
        <source>&amp;From</source>
        <translation>&amp;Von</translation>
    </message>
    <message>
        <source>From</source>
        <translation>Von</translation>
    </message>
    <message>
        <source>&amp;To</source>
        <translation>&amp;Bis</translation>
    </message>
    <message>
        <source>To</source>
        <translation>Bis</translation>
    </message>
    <message>
        <source>Points for a win</source>
        <translation>Punkte für einen Sieg</translation>
    </message>
    <message>
        <source>Points for a draw</source>
        <translation>Punkte für ein Unentschieden</translation>
    </message>
    <message>
        <source>Points for a loss</source>
        <translation>Punkte für eine Niederlage</translation>
    </message>
    <message>
        <source>a draw</source>
        <extracomment>Follows &quot;Points for a win&quot; and its box: the points for a draw.</extracomment>
        <translation>Unentschieden</translation>
    </message>
    <message>
        <source>a loss</source>
        <extracomment>Follows &quot;a draw&quot; and its box: the points for a loss.</extracomment>
        <translation>Niederlage</translation>
    </message>
    <message>
        <source>The games on record cannot be read: %1</source>
        <translation>Die gespeicherten Spiele können nicht gelesen werden: %1</translation>
    </message>
    <message>
        <source>The points cannot be kept: %1</source>
        <translation>Die Punkte können nicht gespeichert werden: %1</translation>
    </message>
    <message>
        <source>The table cannot be read: %1</source>
        <translation>Die Tabelle kann nicht gelesen werden: %1</translation>
    </message>
    <message>
        <source>No game on record is in a competition: give one at the setup, or in Past Games</source>
        <translation>Kein gespeichertes Spiel gehört zu einem Wettbewerb: Geben Sie einen bei der Einrichtung oder in „Frühere Spiele“ an</translation>
    </message>
    <message>
        <source>1 game</source>
        <translation>1 Spiel</translation>
    </message>
    <message numerus="yes">
        <source>%n games</source>
        <translation>
            <numerusform>%n Spiel</numerusform>
            <numerusform>%n Spiele</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>TMainScreen</name>
    <message>
        <source>&amp;Game</source>
        <translation>&amp;Spiel</translation>
    </message>
    <message>
        <source>&amp;New Game...</source>
        <translation>&amp;Neues Spiel...</translation>
    </message>
    <message>
        <source>&amp;Report...</source>
        <translation>&amp;Bericht...</translation>
    </message>
    <message>
        <source>&amp;Past Games...</source>
        <translation>&amp;Frühere Spiele...</translation>
    </message>
    <message>
        <source>P&amp;layers…</source>
        <translation>Spie&amp;ler…</translation>
    </message>
    <message>
        <source>League &amp;Table…</source>
        <translation>Liga&amp;tabelle…</translation>
    </message>
    <message>
        <source>&amp;Open Record...</source>
        <translation>Aufzeichnung ö&amp;ffnen...</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>B&amp;eenden</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>&amp;Bearbeiten</translation>
    </message>
    <message>
        <source>&amp;Frame</source>
        <translation>&amp;Frame</translation>
    </message>
    <message>
        <source>&amp;Play Again</source>
        <translation>&amp;Erneut spielen lassen</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>&amp;Ansicht</translation>
    </message>
    <message>
        <source>&amp;Audience Display</source>
        <translation>&amp;Zuschaueranzeige</translation>
    </message>
    <message>
        <source>Audience &amp;Full Screen</source>
        <translation>Zuschaueranzeige als &amp;Vollbild</translation>
    </message>
    <message>
        <source>&amp;Live Feed</source>
        <translation>&amp;Live-Übertragung</translation>
    </message>
    <message>
        <source>Scoring &amp;Pad…</source>
        <translation>Punkte-&amp;Pad…</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Hilfe</translation>
    </message>
    <message>
        <source>&amp;Keys</source>
        <translation>&amp;Tasten</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <translation>Ü&amp;ber</translation>
    </message>
    <message>
        <source>Award Frame to %1</source>
        <translation>Frame an %1 vergeben</translation>
    </message>
    <message>
        <source>&amp;Undo</source>
        <translation>&amp;Rückgängig</translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <translation>&amp;Wiederholen</translation>
    </message>
    <message>
        <source>Lan&amp;guage</source>
        <translation>&amp;Sprache</translation>
    </message>
    <message>
        <source>F&amp;ull Screen</source>
        <translation>V&amp;ollbild</translation>
    </message>
    <message>
        <source>Resi&amp;zable Window</source>
        <translation>&amp;Größe veränderbar</translation>
    </message>
    <message>
        <source>Yellow ball</source>
        <translation>Gelbe Kugel</translation>
    </message>
    <message>
        <source>Green ball</source>
        <translation>Grüne Kugel</translation>
    </message>
    <message>
        <source>Brown ball</source>
        <translation>Braune Kugel</translation>
    </message>
    <message>
        <source>Blue ball</source>
        <translation>Blaue Kugel</translation>
    </message>
    <message>
        <source>Pink ball</source>
        <translation>Pinke Kugel</translation>
    </message>
    <message>
        <source>Black ball</source>
        <translation>Schwarze Kugel</translation>
    </message>
    <message>
        <source>%1, on</source>
        <extracomment>A ball the next press would take: &quot;Pink ball, on&quot;</extracomment>
        <translation>%1, an der Reihe</translation>
    </message>
    <message>
        <source>Snooker table</source>
        <translation>Snookertisch</translation>
    </message>
    <message>
        <source>%1 (key %2)</source>
        <extracomment>A ball&apos;s tooltip: %1 the ball, %2 the key that pots it</extracomment>
        <translation>%1 (Taste %2)</translation>
    </message>
    <message>
        <source>Player %1 at the table</source>
        <translation>Spieler %1 am Tisch</translation>
    </message>
    <message>
        <source>Red ball</source>
        <translation>Rote Kugel</translation>
    </message>
    <message>
        <source>Reds left</source>
        <translation>Verbliebene Rote</translation>
    </message>
    <message>
        <source>Player 1</source>
        <translation>Spieler 1</translation>
    </message>
    <message>
        <source>Player 2</source>
        <translation>Spieler 2</translation>
    </message>
    <message>
        <source>Frames won</source>
        <translation>Gewonnene Frames</translation>
    </message>
    <message>
        <source>Player %1 score</source>
        <translation>Punkte Spieler %1</translation>
    </message>
    <message>
        <source>Highest Break:</source>
        <translation>Höchstes Break:</translation>
    </message>
    <message>
        <source>Fouls:</source>
        <translation>Fouls:</translation>
    </message>
    <message>
        <source>Current Break</source>
        <translation>Aktuelles Break</translation>
    </message>
    <message>
        <source>Frame Stats</source>
        <extracomment>The statistics of the frame in play</extracomment>
        <translation>Frame-Statistik</translation>
    </message>
    <message>
        <source>Game Stats</source>
        <extracomment>The statistics of the whole game</extracomment>
        <translation>Spielstatistik</translation>
    </message>
    <message>
        <source>Player %1 current break</source>
        <translation>Spieler %1 aktuelles Break</translation>
    </message>
    <message>
        <source>Player %1 frame highest break</source>
        <translation>Spieler %1 höchstes Break im Frame</translation>
    </message>
    <message>
        <source>Player %1 frame fouls</source>
        <translation>Spieler %1 Fouls im Frame</translation>
    </message>
    <message>
        <source>Player %1 game highest break</source>
        <translation>Spieler %1 höchstes Break im Spiel</translation>
    </message>
    <message>
        <source>Player %1 game fouls</source>
        <translation>Spieler %1 Fouls im Spiel</translation>
    </message>
    <message>
        <source>Time / Date</source>
        <translation>Uhrzeit / Datum</translation>
    </message>
    <message>
        <source>Time and date</source>
        <translation>Uhrzeit und Datum</translation>
    </message>
    <message>
        <source>The Cuetally scoreboard v3.0</source>
        <translation>Cuetally-Anzeigetafel v3.0</translation>
    </message>
    <message>
        <source>Scores Equal</source>
        <translation>Gleichstand</translation>
    </message>
    <message>
        <source>? Remaining</source>
        <translation>? übrig</translation>
    </message>
    <message>
        <source>Possible Break: ?</source>
        <translation>Mögliches Break: ?</translation>
    </message>
    <message>
        <source>Scoring Information</source>
        <translation>Punktestand</translation>
    </message>
    <message>
        <source>Player %1 lead</source>
        <translation>Spieler %1 Vorsprung</translation>
    </message>
    <message>
        <source>Player %1 points remaining</source>
        <translation>Spieler %1 verbleibende Punkte</translation>
    </message>
    <message>
        <source>Player %1 possible break</source>
        <translation>Spieler %1 mögliches Break</translation>
    </message>
    <message>
        <source>End Frame</source>
        <translation>Frame beenden</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Beenden</translation>
    </message>
    <message>
        <source>Foul</source>
        <translation>Foul</translation>
    </message>
    <message>
        <source>key /</source>
        <translation>Taste /</translation>
    </message>
    <message>
        <source>Freeball Potted</source>
        <translation>Freeball gelocht</translation>
    </message>
    <message>
        <source>key *</source>
        <translation>Taste *</translation>
    </message>
    <message>
        <source>Change Scores</source>
        <translation>Punkte ändern</translation>
    </message>
    <message>
        <source>End of Break</source>
        <translation>Break beenden</translation>
    </message>
    <message>
        <source>key 0 or the keypad&apos;s Enter</source>
        <translation>Taste 0 oder Enter des Ziffernblocks</translation>
    </message>
    <message>
        <source>%1 (%2)</source>
        <extracomment>A button&apos;s tooltip: %1 the button, %2 its keys</extracomment>
        <translation>%1 (%2)</translation>
    </message>
    <message>
        <source>Ball on</source>
        <translation>Kugel an der Reihe</translation>
    </message>
    <message>
        <source>Start a new game</source>
        <translation>ein neues Spiel beginnen</translation>
    </message>
    <message>
        <source>Fouls: %1 (%2)</source>
        <extracomment>The fouls a player has made, and in brackets the points they gave away</extracomment>
        <translation>Fouls: %1 (%2)</translation>
    </message>
    <message>
        <source>Highest Break: %1</source>
        <translation>Höchstes Break: %1</translation>
    </message>
    <message>
        <source>%1 remaining</source>
        <extracomment>The points left on the table</extracomment>
        <translation>%1 übrig</translation>
    </message>
    <message>
        <source>Possible Break: %1</source>
        <translation>Mögliches Break: %1</translation>
    </message>
    <message>
        <source>Menus</source>
        <translation>Menüs</translation>
    </message>
    <message>
        <source>Games are not being saved: %1</source>
        <translation>Spiele werden nicht gespeichert: %1</translation>
    </message>
    <message>
        <source>The last steps are not on disk yet: %1</source>
        <translation>Die letzten Schritte sind noch nicht auf der Festplatte: %1</translation>
    </message>
    <message>
        <source>The game cannot be written to disk: %1. Scoring goes on; every step is kept and written as soon as the disk takes it</source>
        <translation>Das Spiel kann nicht auf die Festplatte geschrieben werden: %1. Die Zählung läuft weiter; jeder Schritt wird aufbewahrt und geschrieben, sobald die Festplatte ihn annimmt</translation>
    </message>
    <message>
        <source>The game can no longer be saved: %1 (%2). Scoring goes on, but nothing more is written to disk</source>
        <translation>Das Spiel kann nicht mehr gespeichert werden: %1 (%2). Die Zählung läuft weiter, aber nichts mehr wird auf die Festplatte geschrieben</translation>
    </message>
    <message>
        <source>Scoreboard</source>
        <translation>Anzeigetafel</translation>
    </message>
    <message>
        <source>Not saved</source>
        <extracomment>Short, in the menu bar: the tooltip says why</extracomment>
        <translation>Nicht gespeichert</translation>
    </message>
    <message>
        <source>Not on the broker</source>
        <extracomment>Short, in the menu bar: the venue&apos;s broker refused the table; the tooltip says why</extracomment>
        <translation>Nicht am Broker</translation>
    </message>
    <message>
        <source>&amp;Undo %1</source>
        <extracomment>%1 is the step taken back: &quot;Undo Pink potted&quot;</extracomment>
        <translation>&amp;Rückgängig: %1</translation>
    </message>
    <message>
        <source>&amp;Redo %1</source>
        <extracomment>%1 is the step put back: &quot;Redo Pink potted&quot;</extracomment>
        <translation>&amp;Wiederholen: %1</translation>
    </message>
    <message>
        <source>The scoring pad&apos;s pairing cannot be kept for the next run: %1 cannot be made readable by this user alone</source>
        <translation>Die Kopplung des Zähl-Pads kann nicht für den nächsten Start behalten werden: %1 kann nicht nur für diesen Benutzer lesbar gemacht werden</translation>
    </message>
    <message>
        <source>The live feed cannot listen on the network on port %1: %2</source>
        <translation>Der Live-Feed kann im Netzwerk nicht auf Port %1 lauschen: %2</translation>
    </message>
    <message>
        <source>Live Feed</source>
        <translation>Live-Feed</translation>
    </message>
    <message>
        <source>The port to serve the live feed on:</source>
        <translation>Port für den Live-Feed:</translation>
    </message>
    <message>
        <source>The live feed cannot start on port %1: %2</source>
        <translation>Der Live-Feed kann nicht auf Port %1 starten: %2</translation>
    </message>
    <message>
        <source>Live feed open to the network at %1</source>
        <translation>Live-Feed im Netzwerk offen unter %1</translation>
    </message>
    <message>
        <source>Scoring pad open to the network</source>
        <translation>Zähl-Pad im Netzwerk offen</translation>
    </message>
    <message>
        <source>Live feed at %1</source>
        <translation>Live-Feed unter %1</translation>
    </message>
    <message>
        <source>The game cannot be taken up: %1</source>
        <translation>Das Spiel kann nicht fortgesetzt werden: %1</translation>
    </message>
    <message>
        <source>&amp;League</source>
        <translation>&amp;Liga</translation>
    </message>
    <message>
        <source>&amp;Collect Results…</source>
        <translation>Ergebnisse &amp;sammeln…</translation>
    </message>
    <message>
        <source>Collecting results</source>
        <extracomment>Short, in the menu bar: League &gt; Collect Results… is collecting</extracomment>
        <translation>Sammelt Ergebnisse</translation>
    </message>
</context>
<context>
    <name>TPastGamesScreen</name>
    <message>
        <source>&amp;Report...</source>
        <translation>&amp;Bericht...</translation>
    </message>
    <message>
        <source>Re&amp;sume</source>
        <extracomment>Takes up the game chosen, to play it on.</extracomment>
        <translation>&amp;Fortsetzen</translation>
    </message>
    <message>
        <source>&amp;Delete...</source>
        <translation>&amp;Löschen...</translation>
    </message>
    <message>
        <source>Co&amp;mpetition...</source>
        <translation>&amp;Wettbewerb...</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Schließen</translation>
    </message>
    <message>
        <source>Games are not being saved: %1</source>
        <translation>Die Spiele werden nicht gespeichert: %1</translation>
    </message>
    <message>
        <source>The games on record cannot be read: %1</source>
        <translation>Die gespeicherten Spiele können nicht gelesen werden: %1</translation>
    </message>
    <message>
        <source>1 game on record</source>
        <translation>1 Spiel gespeichert</translation>
    </message>
    <message numerus="yes">
        <source>%n games on record</source>
        <translation>
            <numerusform>%n Spiel gespeichert</numerusform>
            <numerusform>%n Spiele gespeichert</numerusform>
        </translation>
    </message>
    <message>
        <source>The game&apos;s report cannot be shown: %1</source>
        <translation>Der Bericht des Spiels kann nicht angezeigt werden: %1</translation>
    </message>
    <message>
        <source>The scoreboard is waiting for an answer in another window: answer it, then take up the game</source>
        <translation>Die Anzeigetafel wartet in einem anderen Fenster auf eine Antwort: Beantworten Sie sie und setzen Sie dann das Spiel fort</translation>
    </message>
    <message>
        <source>Take up another game</source>
        <translation>Ein anderes Spiel fortsetzen</translation>
    </message>
    <message>
        <source>The game cannot be taken up: %1</source>
        <translation>Das Spiel kann nicht fortgesetzt werden: %1</translation>
    </message>
    <message>
        <source>Delete the game %1, last played %2 (%3)? It cannot be brought back.</source>
        <translation>Das Spiel %1, zuletzt gespielt %2 (%3), löschen? Es kann nicht wiederhergestellt werden.</translation>
    </message>
    <message>
        <source>The game cannot be deleted: %1</source>
        <translation>Das Spiel kann nicht gelöscht werden: %1</translation>
    </message>
    <message>
        <source>Competition</source>
        <translation>Wettbewerb</translation>
    </message>
    <message>
        <source>The competition the game %1 counts for (none when empty):</source>
        <translation>Der Wettbewerb, für den das Spiel %1 zählt (leer: keiner):</translation>
    </message>
    <message>
        <source>The competition cannot be set: %1</source>
        <translation>Der Wettbewerb kann nicht gesetzt werden: %1</translation>
    </message>
</context>
<context>
    <name>TPlayerPage</name>
    <message>
        <source>%1, unfinished</source>
        <translation>%1, nicht beendet</translation>
    </message>
    <message>
        <source>Won %1</source>
        <translation>Gewonnen %1</translation>
    </message>
    <message>
        <source>Drawn %1</source>
        <translation>Unentschieden %1</translation>
    </message>
    <message>
        <source>Lost %1</source>
        <translation>Verloren %1</translation>
    </message>
    <message>
        <source>Played %1, won %2 · frames won %3, lost %4 · %5 points</source>
        <translation>Gespielt %1, gewonnen %2 · Frames gewonnen %3, verloren %4 · %5 Punkte</translation>
    </message>
    <message>
        <source>Highest break %1 · breaks of 50+: %2, of 100+: %3 · average break of 10+: %4</source>
        <translation>Höchstes Break %1 · Breaks ab 50: %2, ab 100: %3 · durchschnittliches Break ab 10: %4</translation>
    </message>
    <message>
        <source>Fouls per frame %1 · points given away per frame %2 · average frame %3</source>
        <translation>Fouls je Frame %1 · abgegebene Punkte je Frame %2 · durchschnittlicher Frame %3</translation>
    </message>
    <message>
        <source>Played</source>
        <translation>Gespielt</translation>
    </message>
    <message>
        <source>Opponent</source>
        <translation>Gegner</translation>
    </message>
    <message>
        <source>Result</source>
        <translation>Ergebnis</translation>
    </message>
    <message>
        <source>Highest break</source>
        <translation>Höchstes Break</translation>
    </message>
    <message>
        <source>Competition</source>
        <translation>Wettbewerb</translation>
    </message>
    <message>
        <source>the player is no longer on record</source>
        <translation>der Spieler ist nicht mehr gespeichert</translation>
    </message>
    <message>
        <source>The game&apos;s report cannot be shown: %1</source>
        <translation>Der Bericht des Spiels kann nicht angezeigt werden: %1</translation>
    </message>
</context>
<context>
    <name>TPlayersScreen</name>
    <message>
        <source>Find a player</source>
        <translation>Spieler suchen</translation>
    </message>
    <message>
        <source>&amp;Open…</source>
        <translation>Ö&amp;ffnen…</translation>
    </message>
    <message>
        <source>&amp;Merge…</source>
        <extracomment>Counts several spellings of a name as one player.</extracomment>
        <translation>&amp;Zusammenführen…</translation>
    </message>
    <message>
        <source>&amp;Split…</source>
        <extracomment>Counts a spelling merged into a player as a player of its own again.</extracomment>
        <translation>&amp;Trennen…</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Schließen</translation>
    </message>
    <message>
        <source>The games on record cannot be read: %1</source>
        <translation>Die gespeicherten Spiele können nicht gelesen werden: %1</translation>
    </message>
    <message>
        <source>1 player</source>
        <translation>1 Spieler</translation>
    </message>
    <message numerus="yes">
        <source>%n players</source>
        <translation>
            <numerusform>%n Spieler</numerusform>
            <numerusform>%n Spieler</numerusform>
        </translation>
    </message>
    <message>
        <source>The player&apos;s page cannot be shown: %1</source>
        <translation>Die Seite des Spielers kann nicht angezeigt werden: %1</translation>
    </message>
    <message>
        <source>Merge players</source>
        <translation>Spieler zusammenführen</translation>
    </message>
    <message>
        <source>Count %1 as one player, named:</source>
        <translation>%1 als einen Spieler zählen, mit dem Namen:</translation>
    </message>
    <message>
        <source>The players cannot be merged: %1</source>
        <translation>Die Spieler können nicht zusammengeführt werden: %1</translation>
    </message>
    <message>
        <source>Split a spelling off</source>
        <translation>Schreibweise abtrennen</translation>
    </message>
    <message>
        <source>Count as a player of its own the spelling of %1:</source>
        <translation>Diese Schreibweise von %1 als eigenen Spieler zählen:</translation>
    </message>
    <message>
        <source>The spelling cannot be split off: %1</source>
        <translation>Die Schreibweise kann nicht abgetrennt werden: %1</translation>
    </message>
</context>
<context>
    <name>TReportScreen</name>
    <message>
        <source>Frame</source>
        <translation>Frame</translation>
    </message>
    <message>
        <source>Player</source>
        <translation>Spieler</translation>
    </message>
    <message>
        <source>Break</source>
        <translation>Break</translation>
    </message>
    <message>
        <source>Made at</source>
        <translation>Zeit</translation>
    </message>
    <message>
        <source>No game in play</source>
        <translation>Kein Spiel im Gange</translation>
    </message>
    <message>
        <source>%1 · best of %2</source>
        <translation>%1 · Best of %2</translation>
    </message>
    <message>
        <source>In play: %1 · best of %2</source>
        <translation>Läuft: %1 · Best of %2</translation>
    </message>
    <message>
        <source>Unfinished: %1 · best of %2</source>
        <translation>Nicht beendet: %1 · Best of %2</translation>
    </message>
    <message>
        <source>average frame %1</source>
        <translation>Frame im Schnitt %1</translation>
    </message>
    <message>
        <source>Starts %1</source>
        <translation>Vorgabe %1</translation>
    </message>
    <message>
        <source>Points %1</source>
        <translation>Punkte %1</translation>
    </message>
    <message>
        <source>highest breaks %1</source>
        <translation>höchste Breaks %1</translation>
    </message>
    <message>
        <source>fouls %1 (%2 points)</source>
        <translation>Fouls %1 (%2 Punkte)</translation>
    </message>
    <message>
        <source>misses %1</source>
        <translation>Misses %1</translation>
    </message>
    <message>
        <source>Play Again %1</source>
        <extracomment>How often each player was asked to play again after a foul.</extracomment>
        <translation>Erneut spielen lassen %1</translation>
    </message>
    <message>
        <source>Winner</source>
        <translation>Sieger</translation>
    </message>
    <message>
        <source>Highest breaks</source>
        <translation>Höchste Breaks</translation>
    </message>
    <message>
        <source>Fouls</source>
        <translation>Fouls</translation>
    </message>
    <message>
        <source>Misses</source>
        <translation>Misses</translation>
    </message>
    <message>
        <source>Play Again</source>
        <extracomment>A column: how often each player was asked to play again after a foul.</extracomment>
        <translation>Erneut spielen lassen</translation>
    </message>
    <message>
        <source>Started</source>
        <translation>Beginn</translation>
    </message>
    <message>
        <source>Length</source>
        <translation>Dauer</translation>
    </message>
    <message>
        <source>on the black</source>
        <extracomment>A frame&apos;s winner, while a level frame waits for its re-spotted black.</extracomment>
        <translation>auf Schwarz</translation>
    </message>
    <message>
        <source>in play</source>
        <translation>läuft</translation>
    </message>
    <message>
        <source>unfinished</source>
        <translation>nicht beendet</translation>
    </message>
    <message>
        <source>No breaks of %1 and over</source>
        <translation>Keine Breaks ab %1</translation>
    </message>
    <message>
        <source>Breaks of %1 and over</source>
        <translation>Breaks ab %1</translation>
    </message>
    <message>
        <source>Frame %1: won by %2 in %3</source>
        <translation>Frame %1: gewonnen von %2 in %3</translation>
    </message>
    <message>
        <source>Frame %1: won by %2 in %3, %4</source>
        <translation>Frame %1: gewonnen von %2 in %3, %4</translation>
    </message>
    <message>
        <source>Frame %1: level, to be settled on the black</source>
        <translation>Frame %1: unentschieden, Entscheidung auf Schwarz</translation>
    </message>
    <message>
        <source>Frame %1: in play</source>
        <translation>Frame %1: läuft</translation>
    </message>
    <message>
        <source>Frame %1: unfinished</source>
        <translation>Frame %1: nicht beendet</translation>
    </message>
</context>
<context>
    <name>TSetupForm</name>
    <message>
        <source>%1 v %2, frames %3-%4, %5-%6 in the frame, last played %7 %8</source>
        <extracomment>A game on record: %1 v %2 the players, %3-%4 the frames won, %5-%6 the scores in the frame in play, %7 %8 the date and the time it was last played</extracomment>
        <translation>%1 gegen %2, Frames %3-%4, %5-%6 im Frame, zuletzt gespielt %7 %8</translation>
    </message>
    <message>
        <source>Player 1 Name</source>
        <translation>Name Spieler 1</translation>
    </message>
    <message>
        <source>Player 2 Name</source>
        <translation>Name Spieler 2</translation>
    </message>
    <message>
        <source>First to</source>
        <translation>Wer zuerst</translation>
    </message>
    <message>
        <source>frames wins</source>
        <translation>Frames gewinnt</translation>
    </message>
    <message>
        <source>Player 1 name</source>
        <translation>Name Spieler 1</translation>
    </message>
    <message>
        <source>Player 2 name</source>
        <translation>Name Spieler 2</translation>
    </message>
    <message>
        <source>Frames to win</source>
        <translation>Frames zum Sieg</translation>
    </message>
    <message>
        <source>Records</source>
        <extracomment>The button that offers the windows over the record of games</extracomment>
        <translation>Archiv</translation>
    </message>
    <message>
        <source>Past Games, Players, the League Table and Help (Alt+R)</source>
        <translation>Frühere Spiele, Spieler, Ligatabelle und Hilfe (Alt+R)</translation>
    </message>
    <message>
        <source>Player 1 Score</source>
        <translation>Punkte Spieler 1</translation>
    </message>
    <message>
        <source>Player 2 Score</source>
        <translation>Punkte Spieler 2</translation>
    </message>
    <message>
        <source>Player 1 Frames Won</source>
        <translation>Frames Spieler 1</translation>
    </message>
    <message>
        <source>Player 2 Frames Won</source>
        <translation>Frames Spieler 2</translation>
    </message>
    <message>
        <source>Reds on Table</source>
        <translation>Rote auf dem Tisch</translation>
    </message>
    <message>
        <source>Player 1 score</source>
        <translation>Punkte Spieler 1</translation>
    </message>
    <message>
        <source>Player 2 score</source>
        <translation>Punkte Spieler 2</translation>
    </message>
    <message>
        <source>Player 1 frames won</source>
        <translation>Gewonnene Frames Spieler 1</translation>
    </message>
    <message>
        <source>Player 2 frames won</source>
        <translation>Gewonnene Frames Spieler 2</translation>
    </message>
    <message>
        <source>Reds on table</source>
        <translation>Rote auf dem Tisch</translation>
    </message>
    <message>
        <source>Competition</source>
        <translation>Wettbewerb</translation>
    </message>
    <message>
        <source>Player 1 Start</source>
        <translation>Vorgabe Spieler 1</translation>
    </message>
    <message>
        <source>Player 2 Start</source>
        <translation>Vorgabe Spieler 2</translation>
    </message>
    <message>
        <source>Broke Off</source>
        <translation>Anstoß</translation>
    </message>
    <message>
        <source>Player 1 start</source>
        <translation>Vorgabe Spieler 1</translation>
    </message>
    <message>
        <source>Player 2 start</source>
        <translation>Vorgabe Spieler 2</translation>
    </message>
    <message>
        <source>Setup</source>
        <translation>Einstellungen</translation>
    </message>
    <message>
        <source>More Settings</source>
        <translation>Weitere Einstellungen</translation>
    </message>
    <message>
        <source>Player 1</source>
        <translation>Spieler 1</translation>
    </message>
    <message>
        <source>Player 2</source>
        <translation>Spieler 2</translation>
    </message>
    <message>
        <source>Broke off</source>
        <translation>Anstoß</translation>
    </message>
    <message>
        <source>Who broke off the frame the game starts in</source>
        <translation>Wer den Frame angestoßen hat, mit dem das Spiel beginnt</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>More...</source>
        <translation>Mehr...</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Resume</source>
        <extracomment>Takes up the unfinished game offered</extracomment>
        <translation>Fortsetzen</translation>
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
        <translation>%1 Min.</translation>
    </message>
    <message>
        <source>%1 min %2 s</source>
        <translation>%1 Min. %2 s</translation>
    </message>
    <message>
        <source>%1 h</source>
        <translation>%1 Std.</translation>
    </message>
    <message>
        <source>%1 h %2 min</source>
        <translation>%1 Std. %2 Min.</translation>
    </message>
    <message>
        <source>%1 (+1 day)</source>
        <translation>%1 (+1 Tag)</translation>
    </message>
    <message numerus="yes">
        <source>%1 (+%n days)</source>
        <translation>
            <numerusform>%1 (+%n Tag)</numerusform>
            <numerusform>%1 (+%n Tage)</numerusform>
        </translation>
    </message>
    <message>
        <source>ddd d MMM yyyy</source>
        <extracomment>The form of a day on the printed pages, as Qt&apos;s dates read it: ddd the day&apos;s short name, d the day, MMM the month&apos;s short name, yyyy the year.</extracomment>
        <translation>ddd, d. MMM yyyy</translation>
    </message>
</context>
</TS>
