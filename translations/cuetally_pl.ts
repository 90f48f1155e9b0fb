<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pl">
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
</context>
</TS>
