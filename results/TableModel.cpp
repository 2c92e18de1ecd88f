/*
 * Answers a view's questions about listed rows, one role at a time: each cell's look follows from
 * its column's kind and its row's states, with no widget behind it. ButtonRole and CheckedRole
 * tell the delegate what to draw as a button, and the table view what a click means. setRows()
 * replaces everything with a model reset, while setMarks() changes one row in place and announces
 * just its note and toggle cells, so scrolling and selection survive.
 */
#include "TableModel.h"

#include <QBrush>
#include <QFont>
#include <QHash>
#include <QIcon>

namespace {

// Made once: decoding a picture per cell is what made large tables slow.
const QIcon& icon(const char* file) {
    // Keyed by the pointer, not by the characters, so callers must pass string literals, whose
    // addresses stay valid for the whole run.
    static QHash<const char*, QIcon> icons;
    auto found = icons.find(file);
    if (found == icons.end())
        found = icons.insert(file, QIcon(QLatin1String(file)));
    return *found;
}

bool isButton(TableColumn::Kind kind) {
    return kind == TableColumn::Review || kind == TableColumn::Note || kind == TableColumn::Toggle;
}

// A text cell shows one run of text; the whole text, line breaks and all, is in its tooltip.
QString oneRun(QString text) {
    // Each break becomes one blank, so "a\nb" shows as "a b" and a "\r\n" pair leaves two blanks.
    return text.replace(QLatin1Char('\n'), QLatin1Char(' ')).replace(QLatin1Char('\r'), QLatin1Char(' '));
}

} // namespace

TableModel::TableModel(QVector<TableColumn> columnList, QString unchecked, QObject* parent)
    : QAbstractTableModel(parent), columns(std::move(columnList)), uncheckedText(std::move(unchecked)) {}

const QFont& TableModel::answerFont() {
    static const QFont font(QStringLiteral("Times New Roman"), 16);
    return font;
}

QVector<TableColumn> TableModel::answerColumns() {
    // Fields left out keep the defaults of TableColumn: "Result", for example, is not centred and
    // uses the table's font. "Your Answer" needs no colour because data() picks it from the row's
    // right flag.
    return {{QStringLiteral("Correct Answer"), TableColumn::Text, false, true, QColor(0x09, 0x7a, 0x00)},
            {QStringLiteral("Your Answer"), TableColumn::Answer, false, true},
            {QStringLiteral("Result"), TableColumn::Result},
            {QStringLiteral("Read"), TableColumn::Review},
            {QStringLiteral("Note"), TableColumn::Note},
            {QStringLiteral("Action"), TableColumn::Toggle}};
}

int TableModel::rowCount(const QModelIndex& parent) const {
    // A flat table: a valid parent is a cell, and cells have no children.
    return parent.isValid() ? 0 : rows.size();
}

int TableModel::columnCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : columns.size();
}

QVariant TableModel::data(const QModelIndex& index, int role) const {
    if (!index.isValid() || index.row() >= rows.size() || index.column() >= columns.size())
        return QVariant();
    const TableRow& r = rows[index.row()];
    const TableColumn& c = columns[index.column()];
    // texts may be shorter than the column list, since button and result columns take their
    // content from the row's states. With two texts, column 3 gets an empty string instead of
    // reading past the end.
    const QString text = index.column() < r.texts.size() ? r.texts[index.column()] : QString();
    switch (role) {
    case Qt::DisplayRole:
        switch (c.kind) {
        case TableColumn::Text:
        case TableColumn::Answer:
            return oneRun(text);
        case TableColumn::Result:
            return r.right ? QStringLiteral("True") : QStringLiteral("False");
        case TableColumn::Review:
            return QStringLiteral("查看解析");
        case TableColumn::Note:
            return QVariant();
        case TableColumn::Toggle:
            return r.collected ? QStringLiteral("移出错题本") : uncheckedText;
        }
        break;
    case Qt::ToolTipRole:
        if ((c.kind == TableColumn::Text || c.kind == TableColumn::Answer) && !text.isEmpty())
            return text;
        break;
    case Qt::DecorationRole:
        switch (c.kind) {
        case TableColumn::Result:
            return icon(r.right ? ":/ui/ui/true.png" : ":/ui/ui/false.png");
        case TableColumn::Review:
            return icon(":/ui/ui/search.png");
        case TableColumn::Note:
            // Without a note the cell stays blank, in step with ButtonRole below.
            return r.hasNote ? QVariant(icon(":/ui/note.png")) : QVariant();
        case TableColumn::Toggle:
            return icon(r.collected ? ":/ui/ui/add.png" : ":/ui/ui/unadd.png");
        default:
            break;
        }
        break;
    case Qt::ForegroundRole:
        if (c.kind == TableColumn::Answer)
            return QBrush(QColor(r.right ? QStringLiteral("#097a00") : QStringLiteral("#ff0000")));
        return QBrush(c.kind == TableColumn::Text ? c.colour : QColor(0, 0, 0));
    case Qt::FontRole:
        if (c.answerFont)
            return answerFont();
        break;
    case Qt::TextAlignmentRole:
        // Views read this role as an integer, hence the cast from the flag type.
        return int(c.centred ? Qt::AlignCenter : Qt::AlignLeft | Qt::AlignVCenter);
    case Qt::BackgroundRole:
        // An invalid colour, the default, means no stripe. Rows count from 0, so the first row
        // shown is an even one; in row 1 only the button cells are tinted.
        if (evenStripe.isValid() && index.row() % 2 == 0)
            return QBrush(evenStripe);
        if (oddButtonStripe.isValid() && isButton(c.kind))
            return QBrush(oddButtonStripe);
        break;
    case ButtonRole:
        // A note cell counts as a button only while there is a note, so an empty one is painted as
        // a plain cell and ignores clicks.
        return isButton(c.kind) && (c.kind != TableColumn::Note || r.hasNote);
    case CheckedRole:
        if (c.kind == TableColumn::Toggle)
            return r.collected;
        break;
    default:
        break;
    }
    return QVariant();
}

QVariant TableModel::headerData(int section, Qt::Orientation orientation, int role) const {
    if (orientation == Qt::Horizontal && role == Qt::DisplayRole && section >= 0 && section < columns.size())
        return columns[section].header;
    return QAbstractTableModel::headerData(section, orientation, role);
}

void TableModel::setRows(QVector<TableRow> list) {
    // The rows must change between the two reset calls, so that views drop indexes into the old
    // list.
    beginResetModel();
    rows = std::move(list);
    endResetModel();
}

void TableModel::setColumnColour(int column, const QColor& colour) {
    // No signal is sent, so cells already on screen take the colour at their next repaint. column
    // must be in range.
    columns[column].colour = colour;
}

void TableModel::setStripes(const QColor& even, const QColor& oddButtons) {
    evenStripe = even;
    oddButtonStripe = oddButtons;
}

void TableModel::setMarks(int r, bool collected, bool hasNote) {
    TableRow& row = rows[r];
    // Unchanged rows send nothing, which keeps a refresh of a long list from repainting it all.
    if (row.collected == collected && row.hasNote == hasNote)
        return;
    row.collected = collected;
    row.hasNote = hasNote;
    for (int c = 0; c < columns.size(); ++c) {
        // Each cell is announced on its own, as the two columns need not be neighbours. With
        // answerColumns() alone they are columns 4 and 5.
        if (columns[c].kind == TableColumn::Toggle || columns[c].kind == TableColumn::Note)
            emit dataChanged(index(r, c), index(r, c));
    }
}
