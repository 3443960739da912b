// The display values an entity may have of its own, kept alike by instances and specifiers:
// thickness mode, rounded display, an own colour (−1 none), and the own colours of the position
// number, the symbol and the dimension text and an own symbol kind, each used only while its flag
// is set. Colours are host colour indices.
#pragma once

class CSopstveniPrikaz
{
public:
    int GetSopstvenaBoja() const { return m_nSopstvenaBoja; }
    void SetSopstvenaBoja(int boja) { m_nSopstvenaBoja = boja; }
    int GetPrikazZaobljen() const { return m_bPrikazZaobljen; }
    void SetPrikazZaobljen(int zaobljen) { m_bPrikazZaobljen = zaobljen; }
    int GetPrikazSaDebljinom() const { return m_nPrikazSaDebljinom; }
    void SetPrikazSaDebljinom(int prikaz) { m_nPrikazSaDebljinom = prikaz; }
    int DajJeLiSopstvenaBojaRBRPoz() const { return m_bSopstvenaBojaRBRPoz; }
    void PostaviJeLiSopstvenaBojaRBRPoz(int da) { m_bSopstvenaBojaRBRPoz = da ? 1 : 0; }
    int DajSopstvenuBojuRBRPoz() const { return m_nSopstvenaBojaRBRPoz; }
    void PostaviSopstvenuBojuRBRPoz(int boja) { m_nSopstvenaBojaRBRPoz = boja; }
    int DajJeLiSopstvenaVrstaSimbola() const { return m_bSopstvenaVrstaSimbola; }
    void PostaviJeLiSopstvenaVrstaSimbola(int da) { m_bSopstvenaVrstaSimbola = da ? 1 : 0; }
    int DajVrstuSimbola() const { return m_nVrstaSimbola; }
    void PostaviVrstuSimbola(int vrsta) { m_nVrstaSimbola = vrsta; }
    int DajJeLiSopstvenaBojaSimbola() const { return m_bSopstvenaBojaSimbola; }
    void PostaviJeLiSopstvenaBojaSimbola(int da) { m_bSopstvenaBojaSimbola = da ? 1 : 0; }
    int DajSopstvenuBojuSimbola() const { return m_nSopstvenaBojaSimbola; }
    void PostaviSopstvenuBojuSimbola(int boja) { m_nSopstvenaBojaSimbola = boja; }
    int DajJeLiSopstvenaBojaTekstaKote() const { return m_bSopstvenaBojaTekstaKote; }
    void PostaviJeLiSopstvenaBojaTekstaKote(int da) { m_bSopstvenaBojaTekstaKote = da ? 1 : 0; }
    int DajSopstvenuBojuTekstaKote() const { return m_nSopstvenaBojaTekstaKote; }
    void PostaviSopstvenuBojuTekstaKote(int boja) { m_nSopstvenaBojaTekstaKote = boja; }

    // The own colour and the label values of the other, each with its flag.
    void PrebaciSopstveneBoje(const CSopstveniPrikaz& izvor)
    {
        m_nSopstvenaBoja = izvor.m_nSopstvenaBoja;
        m_bSopstvenaBojaRBRPoz = izvor.m_bSopstvenaBojaRBRPoz;
        m_nSopstvenaBojaRBRPoz = izvor.m_nSopstvenaBojaRBRPoz;
        m_bSopstvenaVrstaSimbola = izvor.m_bSopstvenaVrstaSimbola;
        m_nVrstaSimbola = izvor.m_nVrstaSimbola;
        m_bSopstvenaBojaSimbola = izvor.m_bSopstvenaBojaSimbola;
        m_nSopstvenaBojaSimbola = izvor.m_nSopstvenaBojaSimbola;
        m_bSopstvenaBojaTekstaKote = izvor.m_bSopstvenaBojaTekstaKote;
        m_nSopstvenaBojaTekstaKote = izvor.m_nSopstvenaBojaTekstaKote;
    }

    static bool Zastavica(int z) { return z == 0 || z == 1; }

    // The label values in this order, each flag then its value; a read flag other than 0 or 1
    // refuses the record.
    template <class O, class Op> static bool PoljaOznaka(O& o, Op& op)
    {
        return op(o.m_bSopstvenaBojaRBRPoz) && op(o.m_nSopstvenaBojaRBRPoz) &&
               op(o.m_bSopstvenaVrstaSimbola) && op(o.m_nVrstaSimbola) && op(o.m_bSopstvenaBojaSimbola) &&
               op(o.m_nSopstvenaBojaSimbola) && op(o.m_bSopstvenaBojaTekstaKote) &&
               op(o.m_nSopstvenaBojaTekstaKote) &&
               op.Uslov(Zastavica(o.m_bSopstvenaBojaRBRPoz) && Zastavica(o.m_bSopstvenaVrstaSimbola) &&
                        Zastavica(o.m_bSopstvenaBojaSimbola) && Zastavica(o.m_bSopstvenaBojaTekstaKote));
    }

protected:
    int m_nSopstvenaBoja = -1;
    int m_bPrikazZaobljen = 0;
    int m_nPrikazSaDebljinom = 0;
    int m_bSopstvenaBojaRBRPoz = 0;
    int m_nSopstvenaBojaRBRPoz = -1;
    int m_bSopstvenaVrstaSimbola = 0;
    int m_nVrstaSimbola = 0;
    int m_bSopstvenaBojaSimbola = 0;
    int m_nSopstvenaBojaSimbola = -1;
    int m_bSopstvenaBojaTekstaKote = 0;
    int m_nSopstvenaBojaTekstaKote = -1;
};
