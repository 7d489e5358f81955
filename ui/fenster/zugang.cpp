/*
 * Presents the playing window to screen readers through Qt's accessibility interfaces. A factory,
 * installed once, chooses an interface by class and object name and leaves other widgets to the
 * toolkit. The grid becomes a 9 x 9 table whose cells are created on first request, registered
 * with Qt and released by id together with the table. Cells keep only their position and a guarded
 * pointer to the grid, so they read digit, selection and focus afresh on each call. Entries go
 * back through the grid's Eintrag callback, and the explanation text is offered as a document with
 * caret and selection.
 */
#include "ui/fenster/zugang.h"

#include "ui/fenster/gitter.h"

#include <QLabel>
#include <QStatusBar>
#include <QTextBrowser>
#include <QTextCursor>
#include <QWindow>

#include <algorithm>

namespace
{

// Serves for rows and columns alike. Cell indices run row by row: index = row * Anzahl + column.
constexpr int Anzahl = TGitter::Anzahl;

// Panel 0 of the status bar: a label whose name is the message it shows. Its own accessible
// name is fixed ("Meldung", its description here), so the toolkit does not announce text
// changes by itself; SetzeStatus announces every message, a repeated one too, so each step is
// heard even when it names the same technique as the one before.
class TMeldungszugang : public QAccessibleWidget
{
  public:
    explicit TMeldungszugang(QLabel* meldung) : QAccessibleWidget(meldung, QAccessible::StaticText)
    {
    }
    QString text(QAccessible::Text art) const override
    {
        const auto* meldung = static_cast<const QLabel*>(widget());
        switch (art) {
        case QAccessible::Name:
            return meldung->text();
        case QAccessible::Description:
            return meldung->accessibleName();
        default:
            return QAccessibleWidget::text(art);
        }
    }
};

// The explanation window's text: a read-only document, so that a screen reader reads it as one,
// line by line with the caret keys. The toolkit's own interface calls it static text.
class TDokumentzugang : public QAccessibleWidget, public QAccessibleTextInterface
{
  public:
    explicit TDokumentzugang(QTextBrowser* text) : QAccessibleWidget(text, QAccessible::Document) {}

    // The cast matters: the text interface is a second base class at another address, and a void
    // pointer to the object itself would be read as the wrong type.
    void* interface_cast(QAccessible::InterfaceType typ) override
    {
        if (typ == QAccessible::TextInterface) {
            return static_cast<QAccessibleTextInterface*>(this);
        }
        return QAccessibleWidget::interface_cast(typ);
    }
    QAccessible::State state() const override
    {
        QAccessible::State zustand = QAccessibleWidget::state();
        zustand.readOnly = true;
        zustand.multiLine = true;
        return zustand;
    }

    // There is at most one selection, so any index but 0 yields the empty range 0 to 0, as does a
    // text with nothing selected.
    void selection(int index, int* anfang, int* ende) const override
    {
        const QTextCursor zeiger = Browser()->textCursor();
        const bool gewaehlt = index == 0 && zeiger.hasSelection();
        *anfang = gewaehlt ? zeiger.selectionStart() : 0;
        *ende = gewaehlt ? zeiger.selectionEnd() : 0;
    }
    int selectionCount() const override { return Browser()->textCursor().hasSelection() ? 1 : 0; }
    // The browser has a single cursor, so a selection that is added replaces the one before.
    void addSelection(int anfang, int ende) override { setSelection(0, anfang, ende); }
    void removeSelection(int) override
    {
        QTextCursor zeiger = Browser()->textCursor();
        zeiger.clearSelection();
        Browser()->setTextCursor(zeiger);
    }
    // The anchor goes to anfang and the caret to ende, both clamped to the text. An end before the
    // start is allowed; selection() still reports the smaller position first.
    void setSelection(int, int anfang, int ende) override
    {
        QTextCursor zeiger = Zeiger(anfang);
        zeiger.setPosition(std::clamp(ende, 0, characterCount()), QTextCursor::KeepAnchor);
        Browser()->setTextCursor(zeiger);
    }
    int cursorPosition() const override { return Browser()->textCursor().position(); }
    void setCursorPosition(int position) override { Browser()->setTextCursor(Zeiger(position)); }
    // The end is exclusive: 3 to 7 gives the four characters at 3, 4, 5 and 6.
    QString text(int anfang, int ende) const override
    {
        return Klartext().mid(anfang, ende - anfang);
    }
    using QAccessibleWidget::text;
    int characterCount() const override { return static_cast<int>(Klartext().size()); }
    // cursorRect answers in viewport coordinates, while assistive technology expects screen
    // coordinates.
    QRect characterRect(int offset) const override
    {
        const QRect r = Browser()->cursorRect(Zeiger(offset));
        return QRect(Browser()->viewport()->mapToGlobal(r.topLeft()), r.size());
    }
    int offsetAtPoint(const QPoint& punkt) const override
    {
        // Points outside the viewport must be sorted out here, because cursorForPosition would
        // answer with the nearest position instead of none.
        const QPoint p = Browser()->viewport()->mapFromGlobal(punkt);
        return Browser()->viewport()->rect().contains(p)
                   ? Browser()->cursorForPosition(p).position()
                   : -1;
    }
    void scrollToSubstring(int anfang, int) override
    {
        const QTextCursor alt = Browser()->textCursor();
        Browser()->setTextCursor(Zeiger(anfang));
        Browser()->ensureCursorVisible();
        Browser()->setTextCursor(alt);
    }
    QString attributes(int offset, int* anfang, int* ende) const override
    {
        // No text attributes are told: the whole text is one run.
        *anfang = offset < 0 ? -1 : 0;
        *ende = offset < 0 ? -1 : characterCount();
        return {};
    }

  private:
    QTextBrowser* Browser() const { return static_cast<QTextBrowser*>(widget()); }
    // The document's text with one character for each block end, as the cursor counts.
    QString Klartext() const { return Browser()->document()->toPlainText(); }
    // Offsets come from outside and may be stale or out of range, so they are clamped. The
    // character count itself is allowed: it is the caret's place after the last character.
    QTextCursor Zeiger(int position) const
    {
        QTextCursor zeiger(Browser()->document());
        zeiger.setPosition(std::clamp(position, 0, characterCount()));
        return zeiger;
    }
};

// Qt asks with the object's own class name first and then with those of its base classes. A
// nullptr passes the question on, in the end to the toolkit's own interface. Qt takes ownership of
// an interface returned here.
QAccessibleInterface* Fabrik(const QString& klasse, QObject* objekt)
{
    if (objekt == nullptr || !objekt->isWidgetType()) {
        return nullptr;
    }
    if (klasse == QLatin1String("TGitter")) {
        return new TGitterzugang(static_cast<TGitter*>(objekt));
    }
    // Class, object name and parent must all match, so that other labels keep their usual
    // interface.
    if (klasse == QLatin1String("QLabel") && objekt->objectName() == QLatin1String("Panel0") &&
        qobject_cast<QStatusBar*>(objekt->parent()) != nullptr) {
        return new TMeldungszugang(static_cast<QLabel*>(objekt));
    }
    if (klasse == QLatin1String("QWidget") && objekt->objectName() == QLatin1String("Ansage")) {
        // The window's announcements (SendeAnsage): a notification named by its sentence.
        return new QAccessibleWidget(static_cast<QWidget*>(objekt), QAccessible::Notification);
    }
    // The explanation and the help window are plain widgets made windows; without this they
    // would be a nameless "filler". As windows they are named by their titles.
    if (klasse == QLatin1String("QTextBrowser") && objekt->parent() != nullptr &&
        objekt->parent()->inherits("TErklaerFenster")) {
        return new TDokumentzugang(static_cast<QTextBrowser*>(objekt));
    }
    if (klasse == QLatin1String("TErklaerFenster") || klasse == QLatin1String("THilfeFenster")) {
        return new QAccessibleWidget(static_cast<QWidget*>(objekt), QAccessible::Window);
    }
    return nullptr;
}

} // namespace

// Call this before the widgets are first asked for an interface: Qt keeps the one it has made, so
// a grid queried earlier would stay without its table. Further calls do nothing.
void InstalliereZugang()
{
    static bool installiert = false;
    if (!installiert) {
        QAccessible::installFactory(Fabrik);
        installiert = true;
    }
}

// ---- The table ---------------------------------------------------------------------------

TGitterzugang::TGitterzugang(TGitter* gitter) : QAccessibleWidget(gitter, QAccessible::Table)
{
}

// The cells belong to Qt's registry and must be removed there by id. An id of 0 marks a cell that
// was never asked for.
TGitterzugang::~TGitterzugang()
{
    for (QAccessible::Id id : zellen) {
        if (id != 0) {
            QAccessible::deleteAccessibleInterface(id);
        }
    }
}

TGitter* TGitterzugang::Gitter() const
{
    return static_cast<TGitter*>(widget());
}

void* TGitterzugang::interface_cast(QAccessible::InterfaceType typ)
{
    if (typ == QAccessible::TableInterface) {
        return static_cast<QAccessibleTableInterface*>(this);
    }
    return QAccessibleWidget::interface_cast(typ);
}

QString TGitterzugang::text(QAccessible::Text art) const
{
    // A name or description set on the widget itself wins; the texts below are only the fallback.
    const QString eigener = QAccessibleWidget::text(art);
    if (!eigener.isEmpty()) {
        return eigener;
    }
    switch (art) {
    case QAccessible::Name:
        return QStringLiteral("Spielfeld");
    case QAccessible::Description:
        return QStringLiteral("9 Zeilen mal 9 Spalten. Die Pfeiltasten wählen ein Feld, die "
                              "Ziffern 1 bis 9 tragen ein, Leertaste, Entfernen und Rücktaste "
                              "leeren es.");
    default:
        return {};
    }
}

// Creates a cell on first request and returns the same interface from then on, so that clients can
// rely on its identity. Index 31 is column 31 % 9 = 4 and row 31 / 9 = 3, both counted from 0.
// Indices outside 0 to 80 give nullptr.
QAccessibleInterface* TGitterzugang::child(int index) const
{
    if (index < 0 || index >= Anzahl * Anzahl) {
        return nullptr;
    }
    // A reference, so that the id assigned below is stored in the table; the destructor depends on
    // it.
    QAccessible::Id& id = zellen[static_cast<std::size_t>(index)];
    if (id == 0) {
        id = QAccessible::registerAccessibleInterface(
            new TZellzugang(Gitter(), index % Anzahl, index / Anzahl));
    }
    return QAccessible::accessibleInterface(id);
}

int TGitterzugang::childCount() const
{
    return Anzahl * Anzahl;
}

// The reverse of child(): row 3, column 4 gives 31. Role and parent are checked before the cast,
// which is valid only for this table's own cells.
int TGitterzugang::indexOfChild(const QAccessibleInterface* kind) const
{
    if (kind == nullptr || kind->role() != QAccessible::Cell || kind->parent() != this) {
        return -1;
    }
    const auto* zelle = static_cast<const TZellzugang*>(kind);
    return zelle->rowIndex() * Anzahl + zelle->columnIndex();
}

QAccessibleInterface* TGitterzugang::childAt(int x, int y) const
{
    const QPoint p = Gitter()->mapFromGlobal(QPoint(x, y));
    const int schritt = TGitter::Zellgroesse + TGitter::Linienbreite;
    // The bounds are tested before dividing, because integer division rounds towards zero and a
    // point just left of the grid would land in column 0.
    if (p.x() < 0 || p.y() < 0 || p.x() >= TGitter::Flaeche || p.y() >= TGitter::Flaeche) {
        return nullptr;
    }
    // One step covers a cell and one line: with a step of 50, x = 120 falls in column 2. cellAt
    // checks the quotients again.
    return cellAt(p.y() / schritt, p.x() / schritt);
}

// The keyboard focus lies on the grid widget as a whole. Reporting the selected cell as the
// focused child lets a screen reader name the cell and not just the table.
QAccessibleInterface* TGitterzugang::focusChild() const
{
    if (!Gitter()->hasFocus()) {
        return nullptr;
    }
    return cellAt(Gitter()->AuswahlZeile(), Gitter()->AuswahlSpalte());
}

QAccessibleInterface* TGitterzugang::caption() const
{
    return nullptr;
}

QAccessibleInterface* TGitterzugang::summary() const
{
    return nullptr;
}

// Takes the row first, whereas TZellzugang and Gezeigt take the column first. Mind the order when
// passing positions on.
QAccessibleInterface* TGitterzugang::cellAt(int zeile, int spalte) const
{
    if (zeile < 0 || zeile >= Anzahl || spalte < 0 || spalte >= Anzahl) {
        return nullptr;
    }
    return child(zeile * Anzahl + spalte);
}

// Has to agree with selectedCells, which returns just the grid's current cell.
int TGitterzugang::selectedCellCount() const
{
    return 1;
}

QList<QAccessibleInterface*> TGitterzugang::selectedCells() const
{
    return {cellAt(Gitter()->AuswahlZeile(), Gitter()->AuswahlSpalte())};
}

// Indices count from 0, the spoken names from 1: index 0 is "Spalte 1".
QString TGitterzugang::columnDescription(int spalte) const
{
    return QStringLiteral("Spalte %1").arg(spalte + 1);
}

QString TGitterzugang::rowDescription(int zeile) const
{
    return QStringLiteral("Zeile %1").arg(zeile + 1);
}

// The selected cell does not make its column selected. The row and column queries below must all
// give this same answer.
int TGitterzugang::selectedColumnCount() const
{
    return 0;
}

int TGitterzugang::selectedRowCount() const
{
    return 0;
}

int TGitterzugang::columnCount() const
{
    return Anzahl;
}

int TGitterzugang::rowCount() const
{
    return Anzahl;
}

QList<int> TGitterzugang::selectedColumns() const
{
    return {};
}

QList<int> TGitterzugang::selectedRows() const
{
    return {};
}

bool TGitterzugang::isColumnSelected(int) const
{
    return false;
}

bool TGitterzugang::isRowSelected(int) const
{
    return false;
}

// One cell at a time is selected; whole rows and columns cannot be.
bool TGitterzugang::selectRow(int)
{
    return false;
}

bool TGitterzugang::selectColumn(int)
{
    return false;
}

bool TGitterzugang::unselectRow(int)
{
    return false;
}

bool TGitterzugang::unselectColumn(int)
{
    return false;
}

void TGitterzugang::modelChange(QAccessibleTableModelChangeEvent*)
{
    // The table is always 9 x 9.
}

// ---- One cell ----------------------------------------------------------------------------

TZellzugang::TZellzugang(TGitter* gitter, int spalte, int zeile)
    : Gitter(gitter), Spalte(spalte), Zeile(zeile)
{
}

// A client may still hold a cell after the grid is gone. The guarded pointer is null then, and the
// methods that read the grid test it first.
bool TZellzugang::isValid() const
{
    return !Gitter.isNull();
}

// A cell is not a QObject of its own; Qt finds it by the id that child() registered.
QObject* TZellzugang::object() const
{
    return nullptr;
}

// Qt cannot derive the window from an object here, so the cell names the grid's top-level window.
// The handle can be null as long as no native window exists.
QWindow* TZellzugang::window() const
{
    return Gitter.isNull() ? nullptr : Gitter->window()->windowHandle();
}

// A cell is three things at once: a place in a table, a value from 0 to 9, and something that can
// be given the focus. Each base needs its own cast.
void* TZellzugang::interface_cast(QAccessible::InterfaceType typ)
{
    switch (typ) {
    case QAccessible::TableCellInterface:
        return static_cast<QAccessibleTableCellInterface*>(this);
    case QAccessible::ValueInterface:
        return static_cast<QAccessibleValueInterface*>(this);
    case QAccessible::ActionInterface:
        return static_cast<QAccessibleActionInterface*>(this);
    default:
        return nullptr;
    }
}

QAccessibleInterface* TZellzugang::childAt(int, int) const
{
    return nullptr;
}

// Qt returns the interface it already keeps for the grid, and indexOfChild relies on that when it
// compares the parent with itself.
QAccessibleInterface* TZellzugang::parent() const
{
    return QAccessible::queryAccessibleInterface(Gitter.data());
}

QAccessibleInterface* TZellzugang::child(int) const
{
    return nullptr;
}

int TZellzugang::childCount() const
{
    return 0;
}

int TZellzugang::indexOfChild(const QAccessibleInterface*) const
{
    return -1;
}

QString TZellzugang::text(QAccessible::Text art) const
{
    if (Gitter.isNull()) {
        return {};
    }
    // Asked for on each call and never stored, so a change in the grid needs no update of the
    // cells.
    const TZellInhalt inhalt = Gitter->Gezeigt(Spalte, Zeile);
    switch (art) {
    case QAccessible::Name:
        return Zellname(Spalte, Zeile, inhalt);
    case QAccessible::Value:
        // An empty cell has an empty value text here, while currentValue gives the number 0 for
        // it.
        return inhalt.Zelle.Wert != 0 ? QString::number(inhalt.Zelle.Wert) : QString();
    default:
        return {};
    }
}

void TZellzugang::setText(QAccessible::Text, const QString&)
{
    // The description follows the game; it is not set from outside.
}

QRect TZellzugang::rect() const
{
    if (Gitter.isNull()) {
        return {};
    }
    // The rectangle is relative to the grid widget and has to be moved to screen coordinates, the
    // reverse of the mapping in TGitterzugang::childAt.
    const QRect r = TGitter::Zellrechteck(Spalte, Zeile);
    return QRect(Gitter->mapToGlobal(r.topLeft()), r.size());
}

QAccessible::Role TZellzugang::role() const
{
    return QAccessible::Cell;
}

QAccessible::State TZellzugang::state() const
{
    QAccessible::State zustand;
    if (Gitter.isNull()) {
        // Without a grid nothing else can be said about the cell, so only this flag is set.
        zustand.invalid = true;
        return zustand;
    }
    zustand.focusable = true;
    zustand.selectable = true;
    zustand.selected = isSelected();
    // Both conditions are needed: the selection stays in the grid while the focus is elsewhere,
    // for example in the explanation window.
    zustand.focused = zustand.selected && Gitter->hasFocus();
    // Locked cells are told as read-only, so the listener knows before typing.
    zustand.readOnly = Gitter->Gezeigt(Spalte, Zeile).Zelle.Gesperrt;
    zustand.invisible = !Gitter->isVisible();
    return zustand;
}

bool TZellzugang::isSelected() const
{
    return !Gitter.isNull() && Gitter->AuswahlSpalte() == Spalte && Gitter->AuswahlZeile() == Zeile;
}

// There are no header interfaces. The position is told by the indices and by the table's row and
// column descriptions.
QList<QAccessibleInterface*> TZellzugang::columnHeaderCells() const
{
    return {};
}

QList<QAccessibleInterface*> TZellzugang::rowHeaderCells() const
{
    return {};
}

int TZellzugang::columnIndex() const
{
    return Spalte;
}

int TZellzugang::rowIndex() const
{
    return Zeile;
}

int TZellzugang::columnExtent() const
{
    return 1;
}

int TZellzugang::rowExtent() const
{
    return 1;
}

QAccessibleInterface* TZellzugang::table() const
{
    return parent();
}

QVariant TZellzugang::currentValue() const
{
    // An invalid variant means that the grid is gone, 0 that the cell is empty.
    return Gitter.isNull() ? QVariant() : QVariant(int(Gitter->Gezeigt(Spalte, Zeile).Zelle.Wert));
}

// Accepts whatever converts to a whole number from 0 to 9, where 0 empties the cell; the text "7"
// works like the number 7. Anything else, such as 12 or a word, is dropped without a message. The
// lock is not tested here: the handler set in RichteZugangEin selects the cell and passes the
// digit on as a key press.
void TZellzugang::setCurrentValue(const QVariant& wert)
{
    bool zahl = false;
    const int ziffer = wert.toInt(&zahl);
    // Eintrag is an optional callback, and calling it unset would throw.
    if (Gitter.isNull() || !zahl || ziffer < 0 || ziffer > 9 || !Gitter->Eintrag) {
        return;
    }
    Gitter->Eintrag(Spalte, Zeile, ziffer);
}

QVariant TZellzugang::maximumValue() const
{
    return 9;
}

// The range includes 0 because that is the value of an empty cell.
QVariant TZellzugang::minimumValue() const
{
    return 0;
}

QVariant TZellzugang::minimumStepSize() const
{
    return 1;
}

QStringList TZellzugang::actionNames() const
{
    return {setFocusAction()};
}

void TZellzugang::doAction(const QString& aktion)
{
    // Actions with other names are ignored. Focus and selection are both set, since state()
    // reports a cell as focused only when it is selected and the grid has the focus.
    if (aktion == setFocusAction() && !Gitter.isNull()) {
        Gitter->setFocus(Qt::OtherFocusReason);
        Gitter->Waehle(Spalte, Zeile);
    }
}

QStringList TZellzugang::keyBindingsForAction(const QString&) const
{
    return {};
}
