#include "entitystore/ServisZaPodesavanjeKSOPriPromeniGeometrijePozicije.h"

#include "entitystore/BaseManager.h"
#include "entitystore/EntityIdArray.h"
#include "entitystore/PozicijaSipke.h"
#include "entitystore/Serija.h"
#include "geometryzvx/bars/GeometrijaSipke.h"
#include "geometryzvx/contours/PoliLinija3d.h"
#include "geometryzvx/primitives/Gabarit.h"
#include "geometryzvx/primitives/Toler.h"
#include "geometryzvx/primitives/Transform.h"

#include <algorithm>
#include <memory>

namespace
{
const CToler& Tol()
{
    return CToler::gDefltTol;
}

// The frame in which the series places its bar: the map from the frame of the geometry it draws
// (the representative data's, else the position's) into the canonical placement, and the
// extent of the placed bar along its axis.
struct SOkvir
{
    CTransform T;
    double a0 = 0, a1 = 0;
    int osa = 0;

    bool Postavi(const CKonstSerijaUosnovi& s, const APozicijaSipke& pozicija)
    {
        const bool rep = s.ImaPodatkeReprezenta() != 0;
        const CGeometrijaSipke& g =
            rep ? s.GetPodatkeReprezenta().GetGeometriju() : pozicija.GetGeometrijuSipke();
        if (g.GetTip() != tgsPoli) return false;
        g.GetTransformacijuUkanonskiPolozaj(T, Tol());
        const CPoliLinija3d kanonska =
            s.GetGeometrijuSimbolaSipke(-1, nullptr, rep ? nullptr : &pozicija, 0, -1.0, -1.0, 1, 1);
        if (kanonska.BrojSegmenata() < 1) return false;
        osa = s.GetReprPoX() ? 0 : 1;
        const CGabarit& gab = kanonska.GetGabarit();
        a0 = osa == 0 ? gab.GetMinTeme().GetX() : gab.GetMinTeme().GetY();
        a1 = osa == 0 ? gab.GetMaxTeme().GetX() : gab.GetMaxTeme().GetY();
        return CToler::Veci(a1, a0, Tol());
    }

    double Osa(CTacka t) const
    {
        t.Transformisi(T);
        return osa == 0 ? t.GetX() : t.GetY();
    }
};

std::vector<CId> Serije(const APozicijaSipke& pozicija)
{
    std::vector<CId> ids;
    std::unique_ptr<AEntityIdArray> niz(pozicija.EntityArrayR(1));
    for (int i = 0; niz && i < niz->BrojElemenata(); ++i)
        ids.push_back(niz->DajId(i));
    return ids;
}
} // namespace

CServisZaPodesavanjeKSOPriPromeniGeometrijePozicije::CServisZaPodesavanjeKSOPriPromeniGeometrijePozicije(
    CBaseManager& mgr, const CId& idPozicije)
    : m_mgr(mgr), m_idPozicije(idPozicije)
{
    auto* pozicija = dynamic_cast<APozicijaSipke*>(m_mgr.getobjR(m_idPozicije));
    if (!pozicija)
    {
        m_mgr.closeobj(pozicija);
        return;
    }
    for (const CId& id : Serije(*pozicija))
    {
        auto* s = dynamic_cast<CKonstSerijaUosnovi*>(m_mgr.getentR(id));
        SOkvir okvir;
        if (s && okvir.Postavi(*s, *pozicija) && okvir.T.InvertujTransformaciju())
        {
            SSerija serija{id, {}};
            const double v[3] = {s->GetParamPresekRepPoc(), s->GetParamPresekRepSred(),
                                 s->GetParamPresekRepKraj()};
            for (int i = 0; i < 3; ++i)
            {
                const double a = okvir.a0 + v[i] * (okvir.a1 - okvir.a0);
                CTacka t = okvir.osa == 0 ? CTacka(a, 0, 0) : CTacka(0, a, 0);
                t.Transformisi(okvir.T);
                serija.tacke[i] = t;
            }
            m_serije.push_back(serija);
        }
        m_mgr.closeent(s);
    }
    m_mgr.closeobj(pozicija);
}

CServisZaPodesavanjeKSOPriPromeniGeometrijePozicije::~CServisZaPodesavanjeKSOPriPromeniGeometrijePozicije()
{
    if (m_serije.empty()) return;
    auto* pozicija = dynamic_cast<APozicijaSipke*>(m_mgr.getobjR(m_idPozicije));
    if (!pozicija)
    {
        m_mgr.closeobj(pozicija);
        return;
    }
    for (const SSerija& serija : m_serije)
    {
        auto* s = dynamic_cast<CKonstSerijaUosnovi*>(m_mgr.getentW(serija.id));
        SOkvir okvir;
        if (s && okvir.Postavi(*s, *pozicija))
        {
            double v[3];
            for (int i = 0; i < 3; ++i)
                v[i] = std::clamp((okvir.Osa(serija.tacke[i]) - okvir.a0) / (okvir.a1 - okvir.a0), 0.0, 1.0);
            s->SetParamPresekRepPoc(v[0]);
            s->SetParamPresekRepSred(v[1]);
            s->SetParamPresekRepKraj(v[2]);
        }
        m_mgr.closeent(s);
    }
    m_mgr.closeobj(pozicija);
}
