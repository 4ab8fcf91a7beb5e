/*
 * Edits both axes' scale mode, scaling notation, numeric limits or date-time borders, and seven
 * date-time format patterns, each with a live example. load reads the control's properties into
 * the widgets. apply first converts and checks everything through readAxes, then records the
 * control's current values and writes the new ones in an order the control accepts. If the control
 * refuses a write, restore puts back what it can. OptScaleNotation_Click keeps the date frames,
 * the limits box and the log button in step with the chosen notation, and setChanged marks user
 * edits.
 */
#include "chart/pages/axespage.h"
#include "chart/control/chart.h"
#include "chart/control/datetext.h"
#include "common/dateserial.h"
#include "common/error.h"
#include "common/format.h"
#include "common/messages.h"
#include "common/numread.h"
#include <QButtonGroup>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QStringList>
#include <QTabWidget>
#include <QVBoxLayout>
#include <optional>

namespace vexachart {

namespace {

// Sets the object name and returns the same pointer, so a widget can be created, named and stored
// in one expression.
template <class W>
W* named(W* w, const QString& name)
{
    w->setObjectName(name);
    return w;
}

// Starting texts of the six lower date boxes, in the order year, month, day, hour, minute, second
// that the frame's labels give. load replaces them only for a date/time axis whose stored borders
// can be read.
const std::array<QString, 6> InitialLower{QStringLiteral("2001"), QStringLiteral("01"), QStringLiteral("01"),
    QStringLiteral("00"), QStringLiteral("00"), QStringLiteral("00")};
const std::array<QString, 6> InitialUpper{QStringLiteral("3000"), QStringLiteral("12"), QStringLiteral("31"),
    QStringLiteral("23"), QStringLiteral("59"), QStringLiteral("59")};

// Property names of the seven format patterns: index 0 is the cursor, 1 to 6 the later rows of the
// formats tab in the same order. load, apply and restore index this array and txtTimeFormat alike,
// so the two must stay in step.
const std::array<QString, 7>& formatProperty()
{
    static const std::array<QString, 7> names{QStringLiteral("TimeFormatCursor"), QStringLiteral("TimeFormat1"),
        QStringLiteral("TimeFormat2"), QStringLiteral("TimeFormat3"), QStringLiteral("TimeFormat4"),
        QStringLiteral("TimeFormat5"), QStringLiteral("TimeFormat6")};
    return names;
}

// A border as the box shows it: a number in the locale's form, a date-time text as it is.
QString borderText(const Variant& v, const QLocale& locale)
{
    // A numeric border goes through formatGeneral in the page's locale; any other value shows its
    // stored text unchanged.
    if (v.isNumeric())
        return common::formatGeneral(v.toDouble(), locale);
    return v.toString();
}

// Joins the six box texts with slashes, e.g. "2001/01/01/00/00/00", for TimeStringToDate in
// readAxes. The texts are not checked here, and an empty box leaves an empty part between two
// slashes.
QString joinParts(const std::array<QLineEdit*, 6>& boxes)
{
    QStringList parts;
    for (QLineEdit* b : boxes)
        parts << b->text();
    return parts.join(QLatin1Char('/'));
}

// QString::number gives no leading zeros, so month 1 comes back as "1", not the "01" of the
// starting texts.
std::array<QString, 6> partTexts(const ChartDateParts& p)
{
    return {QString::number(p.Year), QString::number(p.Month), QString::number(p.Day), QString::number(p.Hour),
        QString::number(p.Minute), QString::number(p.Second)};
}


} // namespace

QString ProPage_AXGrph_P6::invalidChangesTitle()
{
    return QStringLiteral("Non valid changes");
}

QString ProPage_AXGrph_P6::invalidChangesText()
{
    return QStringLiteral("\nSorry, the selected values are not valid. The"
                          "\nmin-values must be <  then max-values. "
                          "\nNo negative min-values and max-values when"
                          "\nLOG-scaling is selected .");
}

// Builds the page's widgets, with the heading above a tab widget holding the X, Y and formats
// tabs.
ProPage_AXGrph_P6::ProPage_AXGrph_P6(PageServices services, QWidget* parent)
    : PropertyPage(QStringLiteral("ProPage_AXGrph_P6"), QStringLiteral("Chart Range"), services, parent)
{
    auto* outer = new QVBoxLayout(this);
    outer->addWidget(makeHeading(QStringLiteral("Label2"), QStringLiteral("Chart-Options")));
    SSTab1 = named(new QTabWidget(this), QStringLiteral("SSTab1"));
    SSTab1->addTab(buildAxisTab(0), QStringLiteral("X-Axis"));
    SSTab1->addTab(buildAxisTab(1), QStringLiteral("Y-Axis"));
    SSTab1->addTab(buildFormatsTab(), QStringLiteral("Date/Time-Formats"));
    outer->addWidget(SSTab1, 1);
    // Both axes start on the normal notation, so this hides their date frames and shows their
    // limits. Because the call also marks the page changed, the next line clears the flag.
    for (int a = 0; a < 2; ++a)
        OptScaleNotation_Click(a, 0);
    setChanged(false);
}

// Fills m_axes[a] with its widgets: a is 0 for X and 1 for Y. The axis letter goes into each
// object name and label, and the two axes' frames carry the distinct names given here.
QWidget* ProPage_AXGrph_P6::buildAxisTab(int a)
{
    const bool x = a == 0;
    const QString L = x ? QStringLiteral("X") : QStringLiteral("Y");
    Axis& ax = m_axes[static_cast<size_t>(a)];
    auto* tab = new QWidget;
    auto* layout = new QVBoxLayout(tab);

    auto* top = new QHBoxLayout;
    auto* modeFrame = named(new QGroupBox(QStringLiteral("Scale-Mode"), tab), x ? QStringLiteral("Frame6") : QStringLiteral("Frame1"));
    auto* modeLayout = new QVBoxLayout(modeFrame);
    ax.lin = named(new QRadioButton(QStringLiteral("linear"), modeFrame), QStringLiteral("Opt%1Lin").arg(L));
    ax.log = named(new QRadioButton(QStringLiteral("logarithmic"), modeFrame), QStringLiteral("Opt%1Log").arg(L));
    ax.lin->setChecked(true);
    modeLayout->addWidget(ax.lin);
    modeLayout->addWidget(ax.log);
    modeLayout->addStretch(1);
    top->addWidget(modeFrame);
    // The mode buttons only mark the page changed; their state is read when apply calls readAxes.
    for (QRadioButton* b : {ax.lin, ax.log})
        connect(b, &QRadioButton::clicked, this, [this] { setChanged(true); });

    auto* notationFrame = named(new QGroupBox(QStringLiteral("Scaling-Notation"), tab), x ? QStringLiteral("Frame3") : QStringLiteral("Frame7"));
    auto* notationLayout = new QVBoxLayout(notationFrame);
    // Button ids 0, 1 and 2 are the values written to XScalingNotation or YScalingNotation.
    // checkedId gives -1 when no button is checked, which readAxes refuses.
    ax.notationGroup = new QButtonGroup(this);
    const std::array<QString, 3> notationTexts{QStringLiteral("normal    (e.g. 0.001)"),
        QStringLiteral("scientific (e.g. 1E-3)"), QStringLiteral("date/time")};
    for (int k = 0; k < 3; ++k) {
        ax.notation[static_cast<size_t>(k)] = named(new QRadioButton(notationTexts[static_cast<size_t>(k)], notationFrame),
            QStringLiteral("Opt%1ScaleNotation_%2").arg(L).arg(k));
        ax.notationGroup->addButton(ax.notation[static_cast<size_t>(k)], k);
        notationLayout->addWidget(ax.notation[static_cast<size_t>(k)]);
    }
    ax.notation[0]->setChecked(true);
    // idClicked fires only on a user click, not on setChecked. That is why load calls
    // OptScaleNotation_Click itself after checking a button.
    connect(ax.notationGroup, &QButtonGroup::idClicked, this, [this, a](int id) { OptScaleNotation_Click(a, id); });
    top->addWidget(notationFrame, 1);
    layout->addLayout(top);

    ax.limits = named(new QGroupBox(QStringLiteral("Limits"), tab), QStringLiteral("FraLimits%1").arg(L));
    auto* limitsLayout = new QGridLayout(ax.limits);
    ax.min = named(new QLineEdit(QStringLiteral("0.000"), ax.limits), QStringLiteral("Txt%1Min").arg(L));
    ax.max = named(new QLineEdit(QStringLiteral("0.000"), ax.limits), QStringLiteral("Txt%1Max").arg(L));
    limitsLayout->addWidget(new QLabel(QStringLiteral("%1-min").arg(L), ax.limits), 0, 0);
    limitsLayout->addWidget(ax.min, 0, 1);
    limitsLayout->addWidget(new QLabel(QStringLiteral("%1-max").arg(L), ax.limits), 1, 0);
    limitsLayout->addWidget(ax.max, 1, 1);
    limitsLayout->setColumnStretch(2, 1);
    for (QLineEdit* box : {ax.min, ax.max}) {
        box->setMinimumWidth(150);
        selectAllOnFocus(box, true);
        // textEdited fires only on typing, so the setText calls in load do not mark the page
        // changed.
        connect(box, &QLineEdit::textEdited, this, [this] { setChanged(true); });
    }
    layout->addWidget(ax.limits);

    // A doubled ampersand shows one literal "&" in a group box title, where a single one would
    // mark a mnemonic.
    const std::array<QString, 2> dateTitles = x
        ? std::array<QString, 2>{QStringLiteral("Left Border for Date &&Time"), QStringLiteral("Right Borders for Date &&Time")}
        : std::array<QString, 2>{QStringLiteral("Lower Borders for Date &&Time"), QStringLiteral("Upper Borders for Date &&Time")};
    auto* dates = new QHBoxLayout;
    for (int side = 0; side < 2; ++side) {
        auto* frame = named(new QGroupBox(dateTitles[static_cast<size_t>(side)], tab),
            QStringLiteral("fraDateBorder%1_%2").arg(L).arg(side));
        ax.dateBorder[static_cast<size_t>(side)] = frame;
        auto* grid = new QGridLayout(frame);
        grid->addWidget(new QLabel(QStringLiteral("yyyy:mm:dd"), frame), 0, 0);
        grid->addWidget(new QLabel(QStringLiteral("hh:mm:ss"), frame), 1, 0);
        auto& boxes = side == 0 ? ax.lowerBorder : ax.upperBorder;
        const auto& initial = side == 0 ? InitialLower : InitialUpper;
        for (int k = 0; k < 6; ++k) {
            auto* box = named(new QLineEdit(initial[static_cast<size_t>(k)], frame),
                QStringLiteral("txt%1Border%2_%3").arg(side == 0 ? QStringLiteral("Lower") : QStringLiteral("Upper"), L).arg(k));
            box->setFixedWidth(52);
            boxes[static_cast<size_t>(k)] = box;
            // Date parts fill row 0 and time parts row 1, three boxes each, after the label in
            // column 0. For example, k = 4 (minutes) lands on row 1, column 2, beneath the month
            // box.
            grid->addWidget(box, k / 3, 1 + k % 3);
            selectAllOnFocus(box, false);
            connect(box, &QLineEdit::textEdited, this, [this] { setChanged(true); });
        }
        dates->addWidget(frame);
    }
    dates->addStretch(1);
    layout->addLayout(dates);
    layout->addStretch(1);
    return tab;
}

QWidget* ProPage_AXGrph_P6::buildFormatsTab()
{
    // Labels of the seven pattern rows, in the order of formatProperty and txtTimeFormat.
    static const std::array<const char*, 7> rows{"Cursor", "5y and more", "6 to 60 Months", "5 to 150 Days",
        "5 to 120 Hours", "5 to 300 Minutes", "less than 300s"};
    auto* tab = new QWidget;
    auto* grid = new QGridLayout(tab);
    grid->addWidget(named(new QLabel(QStringLiteral("X/Y-Scales-Notation for Time-Range:"), tab), QStringLiteral("Label7")), 0, 0, 1, 3);
    // The cursor's pattern takes two grid rows, so for i of 1 or more the pattern sits on row i +
    // 2. For example, i = 1 is on row 3, and the loop ends with row 9, which gets the stretch.
    int row = 1;
    for (int i = 0; i < 7; ++i) {
        const auto k = static_cast<size_t>(i);
        grid->addWidget(named(new QLabel(QString::fromUtf8(rows[k]), tab), QStringLiteral("lblTimeFormat_%1").arg(i)), row, 0);
        txtTimeFormat[k] = named(new QLineEdit(tab), QStringLiteral("txtTimeFormat_%1").arg(i));
        txtTimeFormat[k]->setMinimumWidth(230);
        txtFormatExample[k] = named(new QLineEdit(tab), QStringLiteral("txtFormatExample_%1").arg(i));
        txtFormatExample[k]->setReadOnly(true);
        txtFormatExample[k]->setFocusPolicy(Qt::NoFocus);
        txtFormatExample[k]->setMinimumWidth(200);
        grid->addWidget(txtTimeFormat[k], row, 1);
        // The cursor's example sits below its pattern, the others beside theirs.
        if (i == 0) {
            ++row;
            grid->addWidget(txtFormatExample[k], row, 1);
        } else {
            grid->addWidget(txtFormatExample[k], row, 2);
        }
        ++row;
        selectAllOnFocus(txtTimeFormat[k], true);
        // The index is captured by value, so each box reports its own row to txtTimeFormat_Change.
        connect(txtTimeFormat[k], &QLineEdit::textEdited, this, [this, i] { txtTimeFormat_Change(i); });
    }
    grid->setRowStretch(row, 1);
    grid->setColumnStretch(3, 1);
    return tab;
}

// Throws std::out_of_range for an axis index other than 0 or 1; gives -1 when no notation is
// checked.
int ProPage_AXGrph_P6::selectedNotation(int a) const
{
    return m_axes.at(static_cast<size_t>(a)).notationGroup->checkedId();
}

// Date/time (Index 2) shows both date-border frames, hides the limits, forces linear mode and
// disables the log button. Any other index re-enables log without changing the mode. Every call
// marks the page changed, including those from the constructor and load.
void ProPage_AXGrph_P6::OptScaleNotation_Click(int a, int Index)
{
    Axis& ax = m_axes.at(static_cast<size_t>(a));
    setChanged(true);
    const bool date = Index == 2;
    for (QGroupBox* f : ax.dateBorder)
        f->setVisible(date);
    ax.limits->setVisible(!date);
    // A date/time axis is always linear.
    if (date)
        ax.lin->setChecked(true);
    ax.log->setEnabled(!date);
}

// Formats the moment m_now gives, turned into a serial, with the row's pattern, so the example
// changes from call to call. An Error from the serial or the formatting shows "..." and returns
// false.
bool ProPage_AXGrph_P6::refreshExample(int index)
{
    const auto k = static_cast<size_t>(index);
    try {
        const QDateTime now = m_now();
        const double serial = common::serialFromParts(now.date().year(), now.date().month(), now.date().day(),
            now.time().hour(), now.time().minute(), now.time().second());
        txtFormatExample[k]->setText(formatChartDate(serial, txtTimeFormat[k]->text(), m_locale));
        return true;
    } catch (const common::Error&) {
        txtFormatExample[k]->setText(QStringLiteral("..."));
        return false;
    }
}

// Only a pattern that formats marks the page changed; one that fails leaves the flag as it was.
// apply still writes whatever text the box holds.
void ProPage_AXGrph_P6::txtTimeFormat_Change(int Index)
{
    if (refreshExample(Index))
        setChanged(true);
}

// Every property is read before any widget is touched. A date that cannot be read is reported only
// after all the widgets are filled.
void ProPage_AXGrph_P6::load(ControlAccess& control)
{
    const int xMode = control.get(QStringLiteral("XAxisLinLogMode")).toInt16();
    const int yMode = control.get(QStringLiteral("YAxisLinLogMode")).toInt16();
    const std::array<int, 2> notation{control.get(QStringLiteral("XScalingNotation")).toInt16(),
        control.get(QStringLiteral("YScalingNotation")).toInt16()};
    const std::array<Variant, 4> borders{control.get(QStringLiteral("XMinGlobal")), control.get(QStringLiteral("XMaxGlobal")),
        control.get(QStringLiteral("YMinGlobal")), control.get(QStringLiteral("YMaxGlobal"))};
    std::array<QString, 7> formats;
    for (size_t i = 0; i < 7; ++i)
        formats[i] = control.get(formatProperty()[i]).toString();
    // Date parts of the date/time axes; a stored date that cannot be read keeps that axis'
    // date boxes as they are and is reported once the rest is loaded.
    std::array<std::optional<std::array<QString, 12>>, 2> dateParts;
    std::optional<common::Error> dateError;
    for (size_t a = 0; a < 2; ++a) {
        if (notation[a] != 2)
            continue;
        try {
            // The stored border is read as text in the page's locale, parsed to a serial and split
            // into parts. Both borders must read, or that axis keeps its current date boxes.
            const auto lower = partTexts(SplitDateTime(TimeStringToDate(borders[2 * a].toString(m_locale), m_locale)));
            const auto upper = partTexts(SplitDateTime(TimeStringToDate(borders[2 * a + 1].toString(m_locale), m_locale)));
            std::array<QString, 12> both;
            std::copy(lower.begin(), lower.end(), both.begin());
            std::copy(upper.begin(), upper.end(), both.begin() + 6);
            dateParts[a] = both;
        } catch (const common::Error& e) {
            if (!dateError)
                dateError = e;
        }
    }

    const std::array<int, 2> modes{xMode, yMode};
    for (size_t a = 0; a < 2; ++a) {
        Axis& ax = m_axes[a];
        (modes[a] == 0 ? ax.lin : ax.log)->setChecked(true);
        // A stored notation outside 0 to 2 leaves the radio buttons and frame visibility as they
        // were.
        if (notation[a] >= 0 && notation[a] <= 2) {
            ax.notation[static_cast<size_t>(notation[a])]->setChecked(true);
            // Called by hand because setChecked emits no idClicked. On a date/time axis this also
            // switches a stored log mode back to linear.
            OptScaleNotation_Click(static_cast<int>(a), notation[a]);
        }
        // The limits are filled even on a date/time axis, where they stay hidden.
        ax.min->setText(borderText(borders[2 * a], m_locale));
        ax.max->setText(borderText(borders[2 * a + 1], m_locale));
        if (dateParts[a]) {
            for (size_t k = 0; k < 6; ++k) {
                ax.lowerBorder[k]->setText((*dateParts[a])[k]);
                ax.upperBorder[k]->setText((*dateParts[a])[k + 6]);
            }
        }
    }
    for (size_t i = 0; i < 7; ++i) {
        txtTimeFormat[i]->setText(formats[i]);
        // setText emits no textEdited, so each example is refreshed here directly.
        refreshExample(static_cast<int>(i));
    }
    if (dateError)
        reportError(*dateError);
}

// Nothing is shown when the page has no message service.
void ProPage_AXGrph_P6::showInvalidChanges(const QString& reason)
{
    // The fixed text, then what exactly was refused and why.
    if (services().messages)
        services().messages->show(invalidChangesText() + QStringLiteral("\n\n") + reason,
            common::mb::Information | common::mb::OkOnly, invalidChangesTitle());
}

// Converts and checks both axes, X first, and returns the first reason for refusal, or nullopt
// when both pass. On a refusal the values of the failing axis and of any later one are left partly
// or wholly unset.
std::optional<QString> ProPage_AXGrph_P6::readAxes(std::array<AxisValues, 2>& axes) const
{
    for (size_t a = 0; a < 2; ++a) {
        const Axis& ax = m_axes[a];
        AxisValues& v = axes[a];
        const QString L = a == 0 ? QStringLiteral("X") : QStringLiteral("Y");
        const QString lowName = L + QStringLiteral("-min");
        const QString highName = L + QStringLiteral("-max");
        v.mode = ax.lin->isChecked() ? 0 : 1;
        v.notation = static_cast<qint16>(ax.notationGroup->checkedId());
        if (v.notation < 0)
            return L + QStringLiteral("-Axis: no scaling notation is selected");
        // Reads a date/time text into its serial, or a number in the page's locale. A conversion
        // Error becomes a message with the field's name and its text as typed.
        const auto read = [&](const QString& name, const QString& text, bool date, double& value) -> std::optional<QString> {
            try {
                value = date ? TimeStringToDate(text, m_locale) : common::readNumber(text, m_locale);
                return std::nullopt;
            } catch (const common::Error& e) {
                return QStringLiteral("%1 \"%2\": %3").arg(name, text, e.description());
            }
        };
        const bool date = v.notation == 2;
        const QString lowText = date ? joinParts(ax.lowerBorder) : ax.min->text();
        const QString highText = date ? joinParts(ax.upperBorder) : ax.max->text();
        if (auto r = read(lowName, lowText, date, v.low))
            return r;
        if (auto r = read(highName, highText, date, v.high))
            return r;
        // A date/time axis hands the chart its joined text; other notations hand it the number.
        // The texts are kept for messages.
        v.lowArg = date ? Variant(lowText) : Variant(v.low);
        v.highArg = date ? Variant(highText) : Variant(v.high);
        v.lowText = lowText;
        v.highText = highText;
        // The chart's own rule for a range, told in the page's terms: the field, its text, why.
        switch (rangeFault(v.low, v.high, v.mode, date && v.mode == 0)) {
        case RangeFault::None: break;
        case RangeFault::NotAscending:
            return QStringLiteral("%1 %2 is not below %3 %4").arg(lowName, lowText, highName, highText);
        case RangeFault::NotPositive:
            return QStringLiteral("%1 %2: a logarithmic axis takes only values above 0").arg(lowName, lowText);
        case RangeFault::SpanTooWide:
            // For example: "Y-max 1E400: the span from Y-min 1 is beyond what the chart takes (at
            // most …)". The wording is in decades on a log axis, so the limit is read as a count
            // of decades there.
            return QStringLiteral("%1 %2: the span from %3 %4 is beyond what the chart takes (%5)")
                .arg(highName, highText, lowName, lowText,
                    v.mode == 1 ? QStringLiteral("at most %1 decades").arg(common::formatGeneral(MaxAxisSpan, m_locale))
                                : QStringLiteral("at most %1").arg(common::formatGeneral(MaxAxisSpan, m_locale)));
        case RangeFault::NotFinite:
        case RangeFault::NoDates:
            return QStringLiteral("%1 %2 or %3 %4: beyond what the chart can show").arg(lowName, lowText, highName, highText);
        }
    }
    return std::nullopt;
}

// m_applyOk stays false unless every write succeeds, up to the final SetDisplayBorders.
void ProPage_AXGrph_P6::apply(ControlAccess& control)
{
    m_applyOk = false;
    // Held in an optional so refuse can end the wait cursor before the message box opens.
    std::optional<WaitCursor> wait;
    wait.emplace();
    const auto refuse = [&](const QString& reason) {
        wait.reset();
        showInvalidChanges(reason);
    };
    // Everything is converted and checked before the first write, so values the page itself can
    // tell are wrong leave the control as it was.
    std::array<AxisValues, 2> axes;
    if (const auto reason = readAxes(axes)) {
        refuse(*reason);
        return;
    }

    // What the writes replace, to put back when the control still refuses.
    struct Before {
        std::array<qint16, 2> notation{};
        std::array<qint16, 2> mode{};
        std::array<double, 4> border{};
        std::array<Variant, 7> formats;
    } before;
    try {
        for (size_t a = 0; a < 2; ++a) {
            const QString L = a == 0 ? QStringLiteral("X") : QStringLiteral("Y");
            before.notation[a] = control.get(L + QStringLiteral("ScalingNotation")).toInt16();
            before.mode[a] = control.get(L + QStringLiteral("AxisLinLogMode")).toInt16();
            const std::array<QString, 2> names{L + QStringLiteral("MinGlobal"), L + QStringLiteral("MaxGlobal")};
            for (size_t k = 0; k < 2; ++k) {
                const Variant v = control.get(names[k]);
                // A text border is turned into its date serial; any other border is read as a
                // number.
                before.border[2 * a + k] = v.isText() ? TimeStringToDate(v.toString(m_locale), m_locale) : v.toDouble();
            }
        }
        for (size_t i = 0; i < 7; ++i)
            before.formats[i] = control.get(formatProperty()[i]);
    } catch (const common::Error& e) {
        refuse(QStringLiteral("The chart's current values could not be read: %1 (%2)").arg(e.description(), e.source()));
        return;
    }

    // The control takes date/time only on a linear axis whose range names dates. An axis that comes
    // to date/time from a logarithmic or a non-date range is first given its new mode and range as
    // numbers (the date's serial), which every notation reads alike; the notation follows.
    bool rangeFirst = false;
    // Set when any axis turns to date/time from another notation.
    for (size_t a = 0; a < 2; ++a)
        rangeFirst = rangeFirst || (axes[a].notation == 2 && before.notation[a] != 2);
    bool rangeChanged = false;
    bool rangeCall = false; // the write that fails gives the range
    try {
        // Non-date notations go first: they take any range.
        for (size_t a = 0; a < 2; ++a)
            if (axes[a].notation != 2)
                control.let(a == 0 ? QStringLiteral("XScalingNotation") : QStringLiteral("YScalingNotation"), axes[a].notation);
        if (rangeFirst) {
            rangeCall = true;
            // The new range as serials with the new modes, before the date/time notation that
            // needs them.
            control.call(QStringLiteral("SetGlobalBorders"), {Variant(axes[0].low), Variant(axes[0].high),
                Variant(axes[1].low), Variant(axes[1].high), Variant(axes[0].mode), Variant(axes[1].mode)});
            rangeChanged = true;
            rangeCall = false;
        }
        // Date/time notations are set only once a fitting range is in place.
        for (size_t a = 0; a < 2; ++a)
            if (axes[a].notation == 2)
                control.let(a == 0 ? QStringLiteral("XScalingNotation") : QStringLiteral("YScalingNotation"), axes[a].notation);
        for (size_t i = 0; i < 7; ++i)
            control.let(formatProperty()[i], txtTimeFormat[i]->text());
        // The examples are refreshed after the patterns are written, with the same texts the boxes
        // hold.
        for (int i = 0; i < 7; ++i)
            refreshExample(i);
        // rangeCall is set only around the border calls, so their failure is told in range terms.
        // A failure in any other write names control.refusedWrite().
        rangeCall = true;
        control.call(QStringLiteral("SetGlobalBorders"),
            {axes[0].lowArg, axes[0].highArg, axes[1].lowArg, axes[1].highArg, Variant(axes[0].mode), Variant(axes[1].mode)});
        rangeChanged = true;
        rangeCall = false;
        // A failure here is not a range call, so it is reported through refusedWrite.
        control.call(QStringLiteral("CreateTestData"));
        rangeCall = true;
        control.call(QStringLiteral("SetDisplayBorders"), {axes[0].lowArg, axes[0].highArg, axes[1].lowArg, axes[1].highArg});
        m_applyOk = true;
    } catch (const common::Error& e) {
        // A refused range is told by its fields as typed, not by the serials the chart was given.
        const QString reason = rangeCall
            ? QStringLiteral("The chart refused the range X-min %1 to X-max %2, Y-min %3 to Y-max %4: %5")
                  .arg(axes[0].lowText, axes[0].highText, axes[1].lowText, axes[1].highText, e.description())
            : QStringLiteral("The chart refused %1: %2 (%3)").arg(control.refusedWrite(), e.description(), e.source());
        // rangeChanged tells restore whether a SetGlobalBorders succeeded and must be undone.
        restore(control, before.notation, before.mode, before.border, before.formats, rangeChanged);
        refuse(reason);
    }
}

// Puts back notations, modes, borders and formats recorded before apply's first write. The borders
// go back only when range is true.
void ProPage_AXGrph_P6::restore(ControlAccess& control, const std::array<qint16, 2>& notation,
    const std::array<qint16, 2>& mode, const std::array<double, 4>& border, const std::array<Variant, 7>& formats,
    bool range)
{
    const QString names[2] = {QStringLiteral("XScalingNotation"), QStringLiteral("YScalingNotation")};
    // Each step on its own: one that fails still lets the others put back what they can. The
    // message the caller shows is all the developer can be told of a failure here.
    const auto attempt = [](const auto& step) {
        try {
            step();
        } catch (const common::Error&) {
        }
    };
    // Plain notations take any range; the old range and modes, then the old notations.
    if (range) {
        // Both notations go to 0 first, so the numeric serials and modes are accepted whatever
        // notation was active.
        attempt([&] { control.let(names[0], qint16(0)); });
        attempt([&] { control.let(names[1], qint16(0)); });
        attempt([&] {
            control.call(QStringLiteral("SetGlobalBorders"), {Variant(border[0]), Variant(border[1]), Variant(border[2]),
                Variant(border[3]), Variant(mode[0]), Variant(mode[1])});
        });
    }
    // The old notations follow the old range, so a date/time notation finds its dates already in
    // place.
    attempt([&] { control.let(names[0], notation[0]); });
    attempt([&] { control.let(names[1], notation[1]); });
    // Each format is put back on its own, so one refused pattern does not stop the rest.
    for (size_t i = 0; i < 7; ++i)
        attempt([&] { control.let(formatProperty()[i], formats[i]); });
}

} // namespace vexachart
