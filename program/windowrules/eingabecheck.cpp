#include "program/windowrules/eingabecheck.h"

#include "common/numread.h"

namespace ui {

EingabePruefung pruefeEingabe(const EingabeDaten& d, const QLocale& locale, const EingabeUmrechnung& u)
{
    EingabePruefung r;
    r.T_Umgebung = d.T_Umgebung.gespeichert;
    r.T_in = d.T_in.gespeichert;
    r.Durchfluss = d.Durchfluss.gespeichert;

    // Every field whose text is a number gives its value, also while another field is still empty
    // or invalid: the fields are the operating point, and a unit switch, a save or a report taken
    // before the point is complete must find what the fields show.
    const auto umgebung = common::tryReadNumber(d.T_Umgebung.text, locale);
    const auto einlass = common::tryReadNumber(d.T_in.text, locale);
    const auto flow = common::tryReadNumber(d.Durchfluss.text, locale);
    if (umgebung && d.T_Umgebung.bearbeitet) {
        r.T_Umgebung = u.temperatur(d.T_Umgebung.text);
        r.T_Umgebung_gelesen = true;
    }
    if (einlass && d.T_in.bearbeitet) {
        r.T_in = u.temperatur(d.T_in.text);
        r.T_in_gelesen = true;
    }
    // A field the user emptied, or left without a number, holds what an empty field holds
    // everywhere else (a new project, a saved and reopened one): 0. So a flow shown as a mass flow
    // is shown at the density of 0 degC while the inlet is empty, before a save as after it.
    const auto geleert = [&](const EingabeFeld& f, const std::optional<double>& zahl, double& wert, bool& gelesen) {
        if (!zahl && f.bearbeitet) {
            wert = 0;
            gelesen = true;
        }
    };
    geleert(d.T_Umgebung, umgebung, r.T_Umgebung, r.T_Umgebung_gelesen);
    geleert(d.T_in, einlass, r.T_in, r.T_in_gelesen);
    geleert(d.Durchfluss, flow, r.Durchfluss, r.Durchfluss_gelesen);
    if (flow && d.Durchfluss.bearbeitet) {
        r.Durchfluss = u.durchfluss(d.Durchfluss.text, r.T_in);
        r.Durchfluss_gelesen = true;
    }
    r.Eingabe_OK = umgebung.has_value() && einlass.has_value() && flow.has_value() && *flow > 0;
    if (!r.Eingabe_OK)
        return r;

    if (r.T_in <= r.T_Umgebung) {
        r.Eingabe_OK = false;
        r.temperaturMeldung = true;
    }
    return r;
}

} // namespace ui
