// The slab tiling engine's driver: its constructor tiles the pieces of both bar directions of a
// prepared input with bar series and keeps the created series and their initial data, and what
// went wrong for its command to tell; it shows nothing itself.
#pragma once

#include "command/CommandApi.h"
#include "command/tiling/CuvaPocPodSerije.h"
#include "command/tiling/GranicnaKontura.h"
#include "command/tiling/PodaciNapravljeneSerije.h"
#include "command/tiling/PodaciPodeonaSerije.h"
#include "command/tiling/PodaciSegmentaOblArm.h"
#include "command/tiling/PodaciSidrenjaSerije.h"
#include "classlib/CArray.h"
#include "classlib/CString.h"
#include "coresvc/OCArray.h"
#include "entitystore/Id.h"
#include "geometryzvx/primitives/Transform2d.h"

#include <memory>
#include <vector>

class CPodaciArmatureSerZaPopl;
class CPodelaSipkeSerije;
class APozicijaSipke;
class CDuz;
class CKonstSerijaUosnovi;
class CPromSerijaUosnovi;
class CVektor;
class CPodaciZaPoplSerSipki;
class CBaseManager;
class CGeometrijaSipke;
class COplata;
class CPoliLinija2d;
class CPoliLinija3d;
class CPovrsina2d;
class CSegment2d;
class CStabloGabarita;
class CToler;

class COMMAND_API CPoplOblastiSer
{
public:
    // The condition at one side of a piece.
    enum eKonturniUslov
    {
        eIvicaBezOslonca = 0,
        eUnutarBezOslonca = 1,
        eDodirBezOslonca = 2,
        eIvicaNaOsloncu = 3,
        eUnutarNaOsloncu = 4,
        eDodirNaOsloncu = 5,
        eDodirSmanjenaBezOslonca = 6,
        eDodirSmanjenaBezOsloncaTemeljna = 7,
        eDodirSmanjenaNaOsloncu = 8,
        eDodirSmanjenaNaOsloncuTemeljna = 9,
    };

    // Runs the whole tiling; pPodaci must outlive the object.
    CPoplOblastiSer(CPodaciZaPoplSerSipki* pPodaci, int nKotiraj);
    CPoplOblastiSer(CPoplOblastiSer const&) = delete;
    CPoplOblastiSer& operator=(CPoplOblastiSer const&) = delete;
    ~CPoplOblastiSer();

    const OCArray<CPodaciNapravljeneSerije>& GetArrId() const { return m_arrId; }
    const OCArray<CPodaciNapravljeneSerije>& GetArrIdPodeona() const { return m_arrIdPodeona; }
    const CMapaPocPodataka& GetMapPocPodataka() const { return m_mapPocPodataka; }
    const CMapaPocPodataka& GetMapPocPodatakaPodeona() const { return m_mapPocPodatakaPodeona; }

    // What went wrong, in the order met, for the command to tell: the text, the caption and the
    // box's icon.
    struct SPoruka
    {
        CString m_strPoruka;
        CString m_strNaslov;
        unsigned int m_nIkona = 0;
    };
    const std::vector<SPoruka>& GetPoruke() const { return m_poruke; }

private:
    // Reads and drives the steps in tests.
    friend struct PoplOblastiSerUvid;
    friend struct PoplOblastiSerPoduznoUvid;
    friend struct PoplOblastiSerNastavljanjeUvid;
    friend struct PoplOblastiSerPreslaganjeUvid;

    // False, with the error reported, when the standard lacks the steel grade or the concrete class.
    bool PripremiPropis();
    // The layer of the first pass.
    void OdrediRedosledSlojeva();
    // The per-pass state of the direction: 1 the first, 0 the second.
    void PocniProlaz(int nPravac);
    // Between the passes: the other layer, no slope.
    void ZavrsiPrviProlaz();

    void Poplocaj(int nPravac, int& bNepoplocano);
    void OcistiStrane();

    // Pieces and series.
    bool OdrediCetvorougao(CPoliLinija2d& kontura, double dOtvor, bool bPosleOfseta);
    int GetSlucaj(const CPoliLinija2d& kontura);
    // The length a bar needs at an end with that edge data, in drawing units.
    double DuzinaKraja(CPodaciSegmentaOblArm const& arm, double dOtvor);
    void OrijentisanjeSegmenata();
    void NapraviSeriju(CId& id, CPoliLinija3d& sipka, int& nObrnutoZ, CPodaciSidrenjaSerije& sidrenje);

    // Sides, edge data, offsets.
    void OdrediGranice(CPoliLinija2d const& kontura);
    void OdrediGranicneUslove();
    double IzracunajSvetliOtvor();
    bool OffsetujGranice1(CPoliLinija2d& kontura);
    void OdrediSeriju();
    void OdrediObrtanja(CPoliLinija3d const& sipka, int, int& nObrtanje1, int& nObrtanje2);
    eKonturniUslov OdrediKonturniUslov(CPodaciSegmentaOblArm const& arm);
    eKonturniUslov OdrediKonturniUslov(CPodaciSidrenjaSerije const& sidrenje);
    bool NadjiSegment(CSegment2d const* segment, unsigned long& nKljuc);
    // The boundary segments of *m_pPovrsinaOrto, their keys and their box tree.
    void IndeksirajGranicu();
    int OfsetujKraciVertikalni(CPoliLinija2d& kontura, double dPomak);
    bool UskladiSpojeve(CPoliLinija2d& kontura);
    bool ProveriZaOslonac(CSegment2d const* segment, unsigned long& nKljuc);
    bool Proveri();

    // Shaping, distribution bars, stock length, splitting, joining.
    // Shapes the end of sipka that sidrenje selects by the condition at its edge; rep, when given,
    // takes the same steps. razlika gets the added pieces; bResetKuke says the end's hook is
    // replaced. 0 when nothing is shaped or the last step failed.
    // Open stirrups at the end are recorded with nPravac.
    int OblikujKraj(CPodaciSidrenjaSerije const& sidrenje, CGeometrijaSipke& sipka, CGeometrijaSipke* rep,
                    CPoliLinija3d& razlika, bool& bResetKuke, int nPravac);
    // The series of open stirrups (nVrsta 0 U-shaped, 1 L-shaped) made of the leg and the end
    // piece, at most dDuzina long, of sipka at the end naPocetku selects, along that end's edge;
    // the stirrup polyline also when no series could be made.
    CPoliLinija3d const NapraviSerijuOtvorenihUzengija(int nPravac, CPodaciSidrenjaSerije const& sidrenje,
                                                       CPoliLinija3d const& sipka, int naPocetku,
                                                       double dRazmak, double dDuzina, int nVrsta);
    // Adds the strip of distribution bars that the end of linija at the shaped end spans, less
    // dOfset; nothing when the strip does not fit the piece or its edge.
    void NapraviOblastPodeone(CPodaciSidrenjaSerije const& sidrenje, CPoliLinija3d const& linija,
                              double dRazmak, double dSidrenje, double dFi, double dOfset);
    int FinalnoOblikovanje(CId const& idSerije, CPodaciSidrenjaSerije const& sidrenje, CId& idNovi,
                           int nPravac);
    void PoduzneSpoji();
    void PoduzneSortiraj();
    void PoduzneIseckaj();
    void PoduzneIzbaciPrekratke();
    void PoduzneIzbaciPreklopljene();
    void NapraviPodeonuSeriju(CPodaciPodeonaSerije const& podaci);
    // The formwork's first free position number; false, with the message reported and the tiling
    // stopped, when it is full.
    bool SlobodanBroj(int& broj);
    // Cuts every constant position of the listed series of a direction without variable
    // positions into equal parts within the stock length; the list and the map follow.
    void IspostujMaxDuzinuSipke(OCArray<CPodaciNapravljeneSerije>& arrId, CMapaPocPodataka& mapPocPodataka);
    // Whether the formwork of the position has two free position numbers.
    bool ImaMestaZaDvePozicije(const CId& idPozicije) const;
    // The warning of a stock length not above the lap and the error of positions left uncut,
    // each once.
    void PrijaviNastavljanjeCelihPozicija();
    // The division of the bars of a series for splicing, one entry per bar in series order, the
    // normal of the series' plane out. 1 when every division was accepted and some bar was cut.
    int PodeliSipkeKonstSerije(const CPodaciArmatureSerZaPopl& arm, const CKonstSerijaUosnovi* serija,
                               const CId& idSerije, double jedinicaPoMetru,
                               OCArray<CPodelaSipkeSerije>& podele, CVektor& normala) const;
    int PodeliSipkePromSerije(const CPodaciArmatureSerZaPopl& arm, const CPromSerijaUosnovi* serija,
                              const CId& idSerije, double jedinicaPoMetru,
                              OCArray<CPodelaSipkeSerije>& podele, CVektor& normala) const;
    // Divides the given bars of the position in the variant (0 the first, 1 the second), the
    // pieces appended to the entries, one per bar; podeljeno tells whether some bar was cut.
    // 1 when every division was accepted and every piece can be joined.
    int PodeliSipkeASerije(const CPodaciArmatureSerZaPopl& arm, double jedinicaPoMetru,
                           const APozicijaSipke* pozicija, const CId& idSerije,
                           const OCArray<CPoliLinija3d>& sipke, const OCArray<CDuz>& reprezenti,
                           int& podeljeno, OCArray<CPodelaSipkeSerije>& podele, int varijanta) const;
    // Splits the series of the directions that splice with variable positions allowed; the
    // others are kept. arrDalje gets the ids the driver goes on with (adjusted and, with
    // m_bKotiraj, dimensioned), arrNove the series made by splitting.
    void PodeliSerijeIPreslozhi(const OCArray<CPodaciNapravljeneSerije>& arrId,
                                OCArray<CPodaciNapravljeneSerije>& arrOstaju,
                                CArray<CId, const CId&>& arrDalje, CArray<CId, const CId&>& arrNove,
                                const CToler& tol);
    // Splits the series of one direction (1 the first, 0 the second) within the stock length
    // and re-joins their pieces, row by row, into new series; arrOstaju gets the records whose
    // series stay, arrNove the new series.
    void PodeliSerijeIPreslozhi2(const OCArray<CPodaciNapravljeneSerije>& arrId,
                                 OCArray<CPodaciNapravljeneSerije>& arrOstaju,
                                 CArray<CId, const CId&>& arrNove, int nPravac, const CToler& tol);
    void SpojiIstePozicije(CArray<CId, const CId&> const& ids);
    void DovediSipkeURavan(CArray<CId, const CId&> const& ids);
    void SazmiSerije(CArray<CId, const CId&> const& ids);

    CPodaciZaPoplSerSipki* m_pPodaci;
    OCArray<CGranicnaKontura>* m_pKomadi = nullptr;
    CPodaciArmatureSerZaPopl* m_pArmatura = nullptr;
    CTransform2d* m_pOrtoTr = nullptr;
    CPovrsina2d* m_pPovrsinaOrto = nullptr;
    CTransform2d m_trNazad;
    int m_bKotiraj;
    OCArray<CPodaciNapravljeneSerije> m_arrId;
    CMapaPocPodataka m_mapPocPodataka;
    OCArray<CPodaciNapravljeneSerije> m_arrIdPodeona;
    CMapaPocPodataka m_mapPocPodatakaPodeona;
    CArray<CPodaciPodeonaSerije, CPodaciPodeonaSerije const&> m_arrPodeone;
    CPodaciSegmentaOblArm m_armBok1;
    CPodaciSegmentaOblArm m_armBok2;
    CPodaciSegmentaOblArm m_armPocetak;
    CPodaciSegmentaOblArm m_armKraj;
    bool m_bImaBok1 = false;
    bool m_bImaBok2 = false;
    bool m_bImaPocetak = false;
    bool m_bImaKraj = false;
    CSegment2d* m_pBok1 = nullptr;
    CSegment2d* m_pBok2 = nullptr;
    CSegment2d* m_pPocetak = nullptr;
    CSegment2d* m_pKraj = nullptr;
    double m_dUdeoLinijeSerije = 0.0;
    double m_dUdeoReprezenta = 0.0;
    bool m_bKonstantna = false;
    bool m_bStop = false;
    // The last piece's series area was refused: the piece stays bare.
    bool m_bOblastOdbijena = false;
    bool m_bNagibPopreko = false;
    bool m_bNagibDuz = false;
    bool m_bSpoljni = false;
    bool m_bObaSpoljna = false;
    double m_dFiDrugog = 0.0;
    bool m_bKuke = false;
    // The direction of the current pass: 1 the first, 0 the second.
    int m_nPravac = 1;
    CString m_strOblArmPodeone;
    CId m_idLejerPodeone;

    // Whole-position splicing: a stock length not above the lap was met; positions left longer
    // than the stock length for want of room in the formwork.
    bool m_bNabavnaNijeVecaOdPreklopa = false;
    int m_nNenastavljenihPozicija = 0;

    std::vector<SPoruka> m_poruke;

    std::vector<std::unique_ptr<CSegment2d>> m_granica;
    std::vector<unsigned long> m_kljuceviGranice;
    std::unique_ptr<CStabloGabarita> m_stabloGranice;
};
