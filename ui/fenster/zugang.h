#pragma once

// The main window as assistive technology sees it. The grid is a table of 9 x 9 cells. Each cell is
// a child with a name (row, column, digit or "leer", given, marked, candidates while shown:
// Zellname), a value (its digit, 0 when empty), states (selected, focused, read-only for a given)
// and its position. The grid itself sends the events when cells change or the selection moves
// (TGitter::MeldeAenderungen); this module answers the questions. Panel 0 of the status bar is
// a label named by the message it shows; SetzeStatus announces each message. The window's
// announcements come from a hidden notification (SendeAnsage, TSG::Melde). The explanation and
// the help window are windows named by their titles.

#include <QAccessibleWidget>
#include <QPointer>

#include <array>

class TGitter;

// Installs the factory of these interfaces. Call it before the window's controls exist, so
// the toolkit never caches its default ones for them. Safe to call more than once.
void InstalliereZugang();

class TZellzugang;

class TGitterzugang : public QAccessibleWidget, public QAccessibleTableInterface
{
  public:
    explicit TGitterzugang(TGitter* gitter);
    ~TGitterzugang() override;

    void* interface_cast(QAccessible::InterfaceType typ) override;
    QString text(QAccessible::Text art) const override;
    QAccessibleInterface* child(int index) const override;
    int childCount() const override;
    int indexOfChild(const QAccessibleInterface* kind) const override;
    QAccessibleInterface* childAt(int x, int y) const override;
    QAccessibleInterface* focusChild() const override;

    // QAccessibleTableInterface
    QAccessibleInterface* caption() const override;
    QAccessibleInterface* summary() const override;
    QAccessibleInterface* cellAt(int zeile, int spalte) const override;
    int selectedCellCount() const override;
    QList<QAccessibleInterface*> selectedCells() const override;
    QString columnDescription(int spalte) const override;
    QString rowDescription(int zeile) const override;
    int selectedColumnCount() const override;
    int selectedRowCount() const override;
    int columnCount() const override;
    int rowCount() const override;
    QList<int> selectedColumns() const override;
    QList<int> selectedRows() const override;
    bool isColumnSelected(int spalte) const override;
    bool isRowSelected(int zeile) const override;
    bool selectRow(int zeile) override;
    bool selectColumn(int spalte) override;
    bool unselectRow(int zeile) override;
    bool unselectColumn(int spalte) override;
    void modelChange(QAccessibleTableModelChangeEvent* ereignis) override;

    TGitter* Gitter() const;

  private:
    // Made on first use and registered with the toolkit, which hands out their ids; removed
    // again with the table.
    mutable std::array<QAccessible::Id, 81> zellen{};
};

class TZellzugang : public QAccessibleInterface,
                    public QAccessibleTableCellInterface,
                    public QAccessibleValueInterface,
                    public QAccessibleActionInterface
{
  public:
    TZellzugang(TGitter* gitter, int spalte, int zeile);

    bool isValid() const override;
    QObject* object() const override;
    QWindow* window() const override;
    void* interface_cast(QAccessible::InterfaceType typ) override;
    QAccessibleInterface* childAt(int x, int y) const override;
    QAccessibleInterface* parent() const override;
    QAccessibleInterface* child(int index) const override;
    int childCount() const override;
    int indexOfChild(const QAccessibleInterface* kind) const override;
    QString text(QAccessible::Text art) const override;
    void setText(QAccessible::Text art, const QString& text) override;
    QRect rect() const override;
    QAccessible::Role role() const override;
    QAccessible::State state() const override;

    // QAccessibleTableCellInterface
    bool isSelected() const override;
    QList<QAccessibleInterface*> columnHeaderCells() const override;
    QList<QAccessibleInterface*> rowHeaderCells() const override;
    int columnIndex() const override;
    int rowIndex() const override;
    int columnExtent() const override;
    int rowExtent() const override;
    QAccessibleInterface* table() const override;

    // QAccessibleValueInterface: the digit, 0 for an empty cell. Setting it enters the digit
    // as the keyboard would (0 clears), under the same rules.
    QVariant currentValue() const override;
    void setCurrentValue(const QVariant& wert) override;
    QVariant maximumValue() const override;
    QVariant minimumValue() const override;
    QVariant minimumStepSize() const override;

    // QAccessibleActionInterface: "setFocus" selects the cell.
    QStringList actionNames() const override;
    void doAction(const QString& aktion) override;
    QStringList keyBindingsForAction(const QString& aktion) const override;

  private:
    QPointer<TGitter> Gitter;
    int Spalte;
    int Zeile;
};
