// The regulation converter: maps the legacy standard's steels onto the drawing's regulation.
#pragma once

#include "entitystore/CelikItem.h"
#include "classlib/CString.h"

#include <map>
#include <vector>

class ClStandard;
class CPropis;

// How a legacy diameter picks the shaping item of a steel (CCelikItem::NajslicnijiOblArm).
using EPraviloOblArm = int;

// Holds the steel mapping of one conversion; built with none prepared.
class CKonvertorPropisa
{
public:
    // The steel item of a legacy steel: yield × 10000, the plain-bar flag, one shaping item per
    // diameter ("K%g"), lengths in metres.
    static CCelikItem NapraviCelik(const ClStandard& standard, int celik);

    // Maps every legacy steel: through the choice (indices into the regulation's steels), else
    // to the regulation's most similar steel; a choice outside the regulation's steels takes the
    // most similar one too.
    void Napravi(const ClStandard& standard, const CPropis& propis, const std::vector<int>* izbor,
                 EPraviloOblArm pravilo);
    bool Napravljen() const { return m_bNapravljen; }
    // Whether the legacy steel index is one of the standard's.
    bool ImaCelik(int celik) const { return celik >= 0 && celik < (int)m_naziviStarih.size(); }
    // The current steel name of the legacy steel; a name the map lacks stays itself. An index
    // outside the standard answers the regulation's first steel (the caller records the
    // position as converted incompletely).
    CString DajCelik(int celik) const;
    // The shaping name of the working drawing's regulation for the legacy steel and diameter
    // (centimetres), by the stored rule; empty when the steel or its items are missing.
    CString DajOblArm(int celik, double precnik) const;

private:
    std::vector<CString> m_naziviStarih;
    // The legacy names: a name repeated maps through its last index.
    std::map<CString, int> m_indeksi;
    std::vector<CString> m_stavke;
    CString m_prviCelik;
    bool m_bNapravljen = false;
    EPraviloOblArm m_nPravilo = 0;
};
