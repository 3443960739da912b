// A drawn piece of reinforcement that belongs to a position (its parent): its kind, dimension
// style class, note, whether it is in the schedule, its own colour (−1 none), rounded and
// thickness display, the wizard that made it, a scale factor, the two-sided flag and its own
// visibility (an instance switched invisible draws nothing).
#pragma once

#include "entitystore/S4Entity.h"
#include "entitystore/SopstveniPrikaz.h"
#include "entitystoretypes/TipInstance.h"
#include "settings/KlasaStilaKotiranja.h"

class APozicijaSipke;
class CGeometrijaInstance;

class ENTITYSTORE_API AInstanca : public S4Entity, public CSopstveniPrikaz
{
public:
    ACRX_DECLARE_MEMBERS(AInstanca)
    static constexpr wchar_t kPodklasa[] = L"AInstanca";
    // Version 2 adds the own colours of the position number, the symbol and the dimension text
    // and the own symbol kind; version 3 the own visibility (older records read visible).
    static constexpr unsigned short kVerzija = 3;

    virtual ETipInstance TipInstance() const = 0;
    int KarakterEntiteta() const override { return ekInstanca; }
    // The dimension style class of the instance; false when it has none.
    virtual bool KlasaStilaKotiranja(EKlasaStilaKotiranja* klasa) const = 0;
    // The pieces the instance puts in the schedule when it is in it.
    virtual int KolicinaZaSpecifikaciju() const = 0;

    const CString& GetKomentar() const { return m_strKomentar; }
    void SetKomentar(const CString& komentar) { m_strKomentar = komentar; }
    // 0 takes the instance out of the schedule.
    int GetSpecifikacija() const { return m_bSpecifikacija; }
    void SetSpecifikacija(int specifikacija) { m_bSpecifikacija = specifikacija; }
    CId GetWizard() const { return m_idWizard; }
    void SetWizard(const CId& wizard) { m_idWizard = wizard; }
    double GetScaleFactor() const { return m_dScaleFactor; }
    void SetScaleFactor(double faktor) { m_dScaleFactor = faktor; }
    int GetObostrano() const { return m_bObostrano; }
    void SetObostrano(int obostrano) { m_bObostrano = obostrano; }
    // 0: the instance itself is switched invisible.
    int GetVidljiv() const { return m_bVidljiv; }
    void SetVidljiv(int vidljiv) { m_bVidljiv = vidljiv ? 1 : 0; }
    // The own display data of the other instance: its own colour and the own colours and
    // symbol kind of its labels, each with its flag.
    void PrebaciSopstvenePodatkePrikaza(const AInstanca& izvor);

    // The instance as drawn: the polylines (lines, arcs, polylines) and single points (circle
    // centres) of its own drawing, and for a bar its bent geometry in place (so a spiral keeps its
    // kind and axis).
    void DajGeometrijuInstance(CGeometrijaInstance& geometrija) const;

    // The parent as a bar position, null when it is none.
    const APozicijaSipke* Pozicija() const;
    // Takes every field of the other instance of the same class but the parent.
    void PrekopirajZapis(const AInstanca& izvor);

    template <class O, class Op> static void Polja(O& o, Op& op, int verzija)
    {
        op(o.m_strKomentar) && op(o.m_bSpecifikacija) && op(o.m_nSopstvenaBoja) && op(o.m_bPrikazZaobljen) &&
            op(o.m_nPrikazSaDebljinom) && op(o.m_idWizard) && op(o.m_dScaleFactor) && op(o.m_bObostrano) &&
            (verzija < 2 || PoljaOznaka(o, op)) && (verzija < 3 || op(o.m_bVidljiv));
    }

protected:
    AInstanca() = default;
    bool SopstvenoVidljiv() const override { return m_bVidljiv != 0; }

    ZAPIS_NIVOA(AInstanca, S4Entity)

private:
    CString m_strKomentar;
    int m_bSpecifikacija = 1;
    CId m_idWizard;
    double m_dScaleFactor = 1.0;
    int m_bObostrano = 0;
    int m_bVidljiv = 1;
};
