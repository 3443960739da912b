// The conversion report: the outcome of every legacy object whose conversion was not plain, and
// the progress display of a conversion.
#pragma once

#include "entitystore/Id.h"
#include "classlib/CString.h"

#include <map>
#include <vector>

class ClOplata;
class S3BaseManager;

// Outcome kinds: 0 converted approximately, 1 converted incompletely (warnings), 2 not
// converted, 3 rejected because of a limit (errors).
enum EKonvGreska : int
{
    ekgPriblizno = 0,
    ekgNepotpuno = 1,
    ekgNijeKonvertovan = 2,
    ekgOdbacenZbogOgranicenja = 3,
};

// The outcomes by legacy id, grouped as formworks, positions and entities in the order recorded.
class CKonvGreske
{
public:
    // An id that is neither a legacy object nor a legacy entity of the working drawing is
    // dropped. An id recorded again keeps its place; an error (2, 3) replaces a warning (0, 1),
    // otherwise the first kind stays.
    void Dodaj(CId id, EKonvGreska vrsta);
    bool DajVrstu(CId id, EKonvGreska& vrsta) const;
    // Whether any object was not converted or was rejected.
    bool ImaGresaka() const;
    // "%d.%s: %s\n" for every recorded object: formworks, then positions, then entities.
    CString DajTekst() const;

private:
    std::vector<CId> m_grupe[3];
    std::map<CId, EKonvGreska> m_vrste;
};

// "Upozorenje-konvertovao priblizno" and the other kinds' texts, "???" for any other value.
CString TekstVrste(EKonvGreska vrsta);
// The user's words for a legacy object or entity of the manager's drawing; the id's own
// description when it is neither.
CString OpisObjekta(S3BaseManager& mgr, CId id);
// The formwork's name; empty for none.
CString DajNazivOplate(const ClOplata* oplata);

class AProgressController
{
public:
    virtual ~AProgressController() = default;
    virtual void Start(int brojKoraka) = 0;
    virtual void Step() = 0;
};

// The progress of a conversion on the host status bar, moved every twentieth of the steps.
class CStatusBarProgressController : public AProgressController
{
public:
    CStatusBarProgressController() = default;
    CStatusBarProgressController(const CStatusBarProgressController&) = delete;
    CStatusBarProgressController& operator=(const CStatusBarProgressController&) = delete;
    // Restores the status bar when a meter was shown.
    ~CStatusBarProgressController() override;
    void Start(int brojKoraka) override;
    void Step() override;

private:
    int m_nUkupno = 0;
    int m_nUradjeno = 0;
    int m_nKorakPrikaza = 1;
};
