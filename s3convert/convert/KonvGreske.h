// The conversion report: the outcome of every legacy object whose conversion was not plain, and
// the progress display of a conversion.
#pragma once

#include "entitystore/Id.h"
#include "classlib/CString.h"

#include <utility>
#include <vector>

// Outcome kinds: 0 converted approximately, 1 converted incompletely (warnings), 2 not
// converted, 3 rejected because of a limit (errors).
enum EKonvGreska
{
    ekgPriblizno = 0,
    ekgNepotpuno = 1,
    ekgNijeKonvertovan = 2,
    ekgOdbacenZbogOgranicenja = 3,
};

// Each id keeps the first outcome recorded for it.
class CKonvGreske
{
public:
    void Dodaj(CId id, EKonvGreska vrsta);
    bool DajVrstu(CId id, EKonvGreska& vrsta) const;
    // Whether any object was not converted or was rejected.
    bool ImaGresaka() const;
    // One numbered line for every recorded object.
    CString DajTekst() const;

private:
    // Until the report's grouping and object descriptions come: ids in the order recorded.
    std::vector<std::pair<CId, EKonvGreska>> m_zapisi;
};

class AProgressController
{
public:
    virtual ~AProgressController() = default;
    virtual void Start(int brojKoraka) = 0;
    virtual void Step() = 0;
};

// The progress of a conversion on the host status bar.
class CStatusBarProgressController : public AProgressController
{
public:
    void Start(int brojKoraka) override;
    void Step() override;

private:
    int m_nUkupno = 0;
    int m_nUradjeno = 0;
};
