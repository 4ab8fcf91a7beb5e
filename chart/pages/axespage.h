#pragma once
// The "Chart Range" page: per axis the scale mode, the scaling notation and the global borders
// (two numbers, or two dates of six parts on a date/time axis), and the seven date-time format
// patterns with a live example each. Apply checks every value before it writes anything and
// reports any failure with one fixed message that names the refused value and why.
#include "chart/pages/propertypage.h"
#include <QDateTime>
#include <QLocale>
#include <array>
#include <functional>
#include <optional>

class QButtonGroup;
class QGroupBox;
class QLineEdit;
class QRadioButton;
class QTabWidget;

namespace vexachart {

class ProPage_AXGrph_P6 : public PropertyPage {
    Q_OBJECT
public:
    explicit ProPage_AXGrph_P6(PageServices services, QWidget* parent = nullptr);

    static QString invalidChangesTitle();
    static QString invalidChangesText();

    // The controls of one axis tab (0 X, 1 Y).
    struct Axis {
        QRadioButton* lin = nullptr;
        QRadioButton* log = nullptr;
        std::array<QRadioButton*, 3> notation{};
        QButtonGroup* notationGroup = nullptr;
        QGroupBox* limits = nullptr;
        QLineEdit* min = nullptr;
        QLineEdit* max = nullptr;
        std::array<QGroupBox*, 2> dateBorder{};
        std::array<QLineEdit*, 6> lowerBorder{};
        std::array<QLineEdit*, 6> upperBorder{};
    };
    Axis& axis(int index) { return m_axes.at(static_cast<size_t>(index)); }

    QTabWidget* SSTab1 = nullptr;
    std::array<QLineEdit*, 7> txtTimeFormat{};
    std::array<QLineEdit*, 7> txtFormatExample{};

    // The clock of the examples and the locale of the border numbers (tests fix both).
    void setClock(std::function<QDateTime()> now) { m_now = std::move(now); }
    void setLocale(const QLocale& locale) { m_locale = locale; }

    // Which notation option of the axis is selected (-1 none).
    int selectedNotation(int axisIndex) const;

    void OptScaleNotation_Click(int axisIndex, int Index);
    void txtTimeFormat_Change(int Index);

protected:
    void load(ControlAccess& control) override;
    void apply(ControlAccess& control) override;
    bool handlesApplyErrors() const override { return true; }
    bool applySucceeded() const override { return m_applyOk; }

private:
    QWidget* buildAxisTab(int axisIndex);
    QWidget* buildFormatsTab();
    // Formats now with the pattern; false when the pattern cannot be used.
    bool refreshExample(int index);
    // The fixed message of a refused apply, with the reason that names the refused value.
    void showInvalidChanges(const QString& reason);
    // One axis as apply writes it: mode, notation, the borders as the control receives them
    // (numbers, or date-time text) and the values they stand for (numbers, or serials).
    struct AxisValues {
        qint16 mode = 0;
        qint16 notation = 0;
        Variant lowArg, highArg;
        double low = 0.0, high = 0.0;
        QString lowText, highText; // as typed (the date parts joined)
    };
    // Reads and checks both axes; the reason of the first value that cannot be used, if any.
    std::optional<QString> readAxes(std::array<AxisValues, 2>& axes) const;
    // Puts back what a refused apply had written (range and modes too when they were written).
    void restore(ControlAccess& control, const std::array<qint16, 2>& notation, const std::array<qint16, 2>& mode,
        const std::array<double, 4>& border, const std::array<Variant, 7>& formats, bool range);

    std::array<Axis, 2> m_axes;
    std::function<QDateTime()> m_now = [] { return QDateTime::currentDateTime(); };
    QLocale m_locale;
    bool m_applyOk = true;
};

} // namespace vexachart
