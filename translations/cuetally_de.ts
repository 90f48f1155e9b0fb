<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de">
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
</context>
</TS>
