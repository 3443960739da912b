// Equality of bar positions.
#include "entitystore/PozicijaSipke.h"
#include "geometryzvx/primitives/Toler.h"

int APozicijaSipke::JednakaSa(const APozicijaSipke* druga, CTransform* transformacija, int* obrnuta,
                              const CToler& tol, int pravaSipka) const
{
    if (!druga || !Konstantna() || !druga->Konstantna()) return 0;
    COblikovanjeArmatureItem ovo, ono;
    const int posebno = GetPosebnoOblikovanje(ovo);
    if (m_strCelik != druga->m_strCelik || m_strOblArm != druga->m_strOblArm ||
        m_bUzengija != druga->m_bUzengija || m_mnozioci != druga->m_mnozioci ||
        posebno != druga->GetPosebnoOblikovanje(ono) || !(ovo == ono))
        return 0;
    CTransform T;
    if (m_nTipKuke[0] == druga->m_nTipKuke[0] && m_nTipKuke[1] == druga->m_nTipKuke[1] &&
        CGeometrijaSipke::Podudarne(druga->m_geometrija, m_geometrija, T, tol, pravaSipka))
    {
        if (transformacija) *transformacija = T;
        if (obrnuta) *obrnuta = 0;
        return 1;
    }
    if (m_geometrija.GetTip() != tgsPoli || m_nTipKuke[0] != druga->m_nTipKuke[1] ||
        m_nTipKuke[1] != druga->m_nTipKuke[0])
        return 0;
    CPoliLinija3d obrnutaPoli(druga->m_geometrija.GetPoliLinija3d());
    obrnutaPoli.Obrni();
    CGeometrijaSipke obrnutaGeometrija(druga->m_geometrija);
    obrnutaGeometrija.SetPoliLinija3d(obrnutaPoli, tol);
    if (!CGeometrijaSipke::Podudarne(obrnutaGeometrija, m_geometrija, T, tol, pravaSipka)) return 0;
    if (transformacija) *transformacija = T;
    if (obrnuta) *obrnuta = 1;
    return 1;
}
