#pragma once
// The validity test of the operating point, free of widgets: three field texts in, validity, the
// internal values and whether the temperature message is due out.
#include <QLocale>
#include <QString>
#include <functional>

namespace ui {

struct EingabeFeld {
    QString text;
    bool bearbeitet = false; // edited by the user since the program last wrote the field
    double gespeichert = 0;  // the internal value held so far
};

struct EingabeDaten {
    EingabeFeld T_Umgebung;
    EingabeFeld T_in;
    EingabeFeld Durchfluss;
};

struct EingabeUmrechnung {
    std::function<double(const QString&)> temperatur; // display text -> degC
    std::function<double(const QString&, double T_in)> durchfluss; // display text -> l/min (mass units need T_in)
};

struct EingabePruefung {
    bool Eingabe_OK = false;
    bool temperaturMeldung = false; // T_in not above T_Umgebung
    double T_Umgebung = 0;
    double T_in = 0;
    double Durchfluss = 0;
    // The fields whose value was taken from their text (edited: its number, or 0 without one).
    bool T_Umgebung_gelesen = false;
    bool T_in_gelesen = false;
    bool Durchfluss_gelesen = false;
};

// Numeric means a complete, finite parse with the locale's decimal separator. A field's value is
// read from its text only when the user edited it; otherwise the exact stored value is kept, so a
// field rewritten at display precision never moves the operating point. A numeric, edited field is
// read whether or not the operating point is complete; an edited field without a number gives 0,
// the value of an empty field.
EingabePruefung pruefeEingabe(const EingabeDaten& daten, const QLocale& locale, const EingabeUmrechnung& umrechnung);

} // namespace ui
