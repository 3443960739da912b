// The value field of the typical shape dialogs: what the picked place of the large preview
// stands for, its label and text, the small grammar of a typed value and what an accepted value
// does to the shape. One piece serves the typical bar dialog, the typical bar and formwork edit
// dialogs and the typical formwork dialog.
#pragma once

#include "command/CommandApi.h"

class CString;
class CTipskiLinEnt;

// A text of the value field read by its small grammar: [-]number[*]name.
struct SUnosVrednosti
{
    // False: the text is to be ignored.
    bool vazi = false;
    bool broj = false;
    // The number with its sign; 0 without a number.
    double vrednost = 0.0;
    // Something follows the number.
    bool ime = false;
    // The name's letter index, -2 for "L", -1 for none or another text.
    int slovo = -1;
    // The number has more significant digits than count.
    bool predugacak = false;
};

// The picked place of a typical shape.
struct SOdabranoMesto
{
    enum EVrsta
    {
        eoNista,
        eoProjekcija,
        eoSegment,
        eoPocetnaVisina,
        eoKrajnjaVisina
    };
    EVrsta vrsta = eoNista;
    int poli = -1;
    // The shape's own segment index for eoSegment.
    int segment = -1;
    // Counted over X first, then Y, for eoProjekcija.
    int projekcija = -1;
};

namespace UnosTipskogOblika
{
// The value field's text; a minus sign only where minus is allowed. A text longer than 32
// characters, or a number that is not finite, is ignored; at most 15 significant digits count.
COMMAND_API SUnosVrednosti Procitaj(CString const& tekst, bool minus);

// The place the preview's picked indices name. A special shape's height has a leg of its own,
// ahead of the first or after the last segment, only when it is not 0; without visine heights
// are never picked.
COMMAND_API SOdabranoMesto Odabrano(CTipskiLinEnt const& t, int selPoli, int selSegment, int selLabela,
                                    bool visine);

// The label (with " =" when not empty) and the text of the value field for the place.
COMMAND_API void Tekstovi(CTipskiLinEnt const& t, SOdabranoMesto const& m, CString& labela,
                          CString& vrednost);

// A value for a projection or a segment given to the shape; whether the shape took it. Heights
// are the caller's.
COMMAND_API int Primeni(CTipskiLinEnt& t, SOdabranoMesto const& m, SUnosVrednosti const& u);
} // namespace UnosTipskogOblika
