// The parser of a line typed into the command bar: a keyword, a number, a count and a distance,
// or a point by coordinates or by distance and angles. The number syntax is a finite-state
// machine that reads one character per step; a state may step the character back so that the
// next state reads it again.
#pragma once

#include "gfxcontext/Cmnd.h"

class CCmndParser;

// What the number syntax found in a line.
struct GFXCONTEXT_API CCmndParserData
{
    int nBrojeva = 0; // 0 to 3
    double dBroj[3] = {0.0, 0.0, 0.0};
    int bRelativno = 0;     // the line began with "@"
    int bMultidistanca = 0; // "*" between two numbers
    int bPolarno = 0;       // "<" after the first number
    int bGreska = 0;        // not valid number syntax
    int bDrugiUgao = 0;     // "<" (1) or "," (0) after the second number
};

class GFXCONTEXT_API CCmndParserState
{
public:
    explicit CCmndParserState(CCmndParser* parser) : m_pParser(parser) {}
    CCmndParserState(const CCmndParserState&) = delete;
    CCmndParserState& operator=(const CCmndParserState&) = delete;
    virtual ~CCmndParserState() = default;
    // The next state for the character.
    virtual CCmndParserState* Prelaz(wchar_t) { return this; }
    // Run on the state entered after every step, and on the state left before it.
    virtual void PriUlasku() {}
    virtual void PriIzlasku() {}

protected:
    CCmndParser* m_pParser;
};

// The states, in the order of the parser's members.

// Start of the line.
class GFXCONTEXT_API CCmndPSPocetak : public CCmndParserState
{
public:
    using CCmndParserState::CCmndParserState;
    CCmndParserState* Prelaz(wchar_t c) override;
};

// After a number.
class GFXCONTEXT_API CCmndPSSeparator : public CCmndParserState
{
public:
    using CCmndParserState::CCmndParserState;
    CCmndParserState* Prelaz(wchar_t c) override;
};

// Before a number.
class GFXCONTEXT_API CCmndPSPocetakBroja : public CCmndParserState
{
public:
    using CCmndParserState::CCmndParserState;
    CCmndParserState* Prelaz(wchar_t c) override;
};

// After the sign of a number.
class GFXCONTEXT_API CCmndPSZnakMantise : public CCmndParserState
{
public:
    using CCmndParserState::CCmndParserState;
    CCmndParserState* Prelaz(wchar_t c) override;
};

// Integer digits.
class GFXCONTEXT_API CCmndPSCeoDeoMantise : public CCmndParserState
{
public:
    using CCmndParserState::CCmndParserState;
    CCmndParserState* Prelaz(wchar_t c) override;
};

// After the decimal point.
class GFXCONTEXT_API CCmndPSDecimalnaTacka : public CCmndParserState
{
public:
    using CCmndParserState::CCmndParserState;
    CCmndParserState* Prelaz(wchar_t c) override;
};

// Fraction digits.
class GFXCONTEXT_API CCmndPSRazlomljeniDeoMantise : public CCmndParserState
{
public:
    using CCmndParserState::CCmndParserState;
    CCmndParserState* Prelaz(wchar_t c) override;
};

// After the mantissa.
class GFXCONTEXT_API CCmndPSKrajMantise : public CCmndParserState
{
public:
    using CCmndParserState::CCmndParserState;
    CCmndParserState* Prelaz(wchar_t c) override;
};

// After "E" or "e".
class GFXCONTEXT_API CCmndPSPocetakEksponenta : public CCmndParserState
{
public:
    using CCmndParserState::CCmndParserState;
    CCmndParserState* Prelaz(wchar_t c) override;
};

// After the exponent's sign.
class GFXCONTEXT_API CCmndPSZnakEksponenta : public CCmndParserState
{
public:
    using CCmndParserState::CCmndParserState;
    CCmndParserState* Prelaz(wchar_t c) override;
};

// Exponent digits.
class GFXCONTEXT_API CCmndPSVrednostEksponenta : public CCmndParserState
{
public:
    using CCmndParserState::CCmndParserState;
    CCmndParserState* Prelaz(wchar_t c) override;
};

// A number was read: it is taken on entry.
class GFXCONTEXT_API CCmndPSNasaoBroj : public CCmndParserState
{
public:
    using CCmndParserState::CCmndParserState;
    CCmndParserState* Prelaz(wchar_t c) override;
    void PriUlasku() override;
};

// The end: only spaces may follow.
class GFXCONTEXT_API CCmndPSKraj : public CCmndParserState
{
public:
    using CCmndParserState::CCmndParserState;
    CCmndParserState* Prelaz(wchar_t c) override;
};

// The command bar makes one for each line; each parse starts afresh.
class GFXCONTEXT_API CCmndParser
{
    friend class CCmndPSPocetak;
    friend class CCmndPSSeparator;
    friend class CCmndPSPocetakBroja;
    friend class CCmndPSZnakMantise;
    friend class CCmndPSCeoDeoMantise;
    friend class CCmndPSDecimalnaTacka;
    friend class CCmndPSRazlomljeniDeoMantise;
    friend class CCmndPSKrajMantise;
    friend class CCmndPSPocetakEksponenta;
    friend class CCmndPSZnakEksponenta;
    friend class CCmndPSVrednostEksponenta;
    friend class CCmndPSNasaoBroj;
    friend class CCmndPSKraj;

public:
    // Exponents are kept at most this large: any larger power of ten is already infinite.
    static constexpr int kNajveciEksponent = 400;

    CCmndParser();
    CCmndParser(const CCmndParser&) = delete;
    CCmndParser& operator=(const CCmndParser&) = delete;

    // The line as a result of a kind that the option may accept; a line that is not valid
    // syntax is text. The option must be given.
    CCmndResult ParseCmndLine(const CString& line, CCmndOption* pOpt);
    // Runs the number syntax over the line.
    CCmndParserData SimpleParse(const CString& line);
    // 0 to 9 for the characters "0" to "9", else -1.
    static int KonvertujCifru(wchar_t c);
    // Takes the number just read into the data.
    void PrepoznajBroj();

    void VratiZnak() { --m_nPozicija; }
    void ZnakMantiseMinus() { m_dZnak = -1.0; }
    void CifraCelogDelaMantise(int cifra) { m_dCeoDeo = 10.0 * m_dCeoDeo + cifra; }
    void CifraRazlomljenogDelaMantise(int cifra)
    {
        m_dRazlomljeniDeo = 10.0 * m_dRazlomljeniDeo + cifra;
        ++m_nDecimala;
    }
    void ZnakEksponentaMinus() { m_nZnakEksponenta = -1; }
    void CifraEksponenta(int cifra);
    void IndikatorRelativno() { m_Data.bRelativno = 1; }
    void IndikatorMultidistanca() { m_Data.bMultidistanca = 1; }
    void IndikatorPolarno() { m_Data.bPolarno = 1; }
    void IndikatorGreske() { m_Data.bGreska = 1; }
    void IndikatorDekart() { m_bDekart = 1; }
    // A number starts: its own flags take their start values.
    void PoceoParsiranjeBroja();
    void ZavrsioParsiranjeBroja() { m_bUToku = 0; }
    int ParsiranjeBrojaUToku() const { return m_bUToku; }

private:
    void Inicijalizacija();

    CCmndParserData m_Data;
    CCmndParserState* m_pStanje = nullptr;
    CCmndPSPocetak m_psPocetak{this};
    CCmndPSSeparator m_psSeparator{this};
    CCmndPSPocetakBroja m_psPocetakBroja{this};
    CCmndPSZnakMantise m_psZnakMantise{this};
    CCmndPSCeoDeoMantise m_psCeoDeoMantise{this};
    CCmndPSDecimalnaTacka m_psDecimalnaTacka{this};
    CCmndPSRazlomljeniDeoMantise m_psRazlomljeniDeoMantise{this};
    CCmndPSKrajMantise m_psKrajMantise{this};
    CCmndPSPocetakEksponenta m_psPocetakEksponenta{this};
    CCmndPSZnakEksponenta m_psZnakEksponenta{this};
    CCmndPSVrednostEksponenta m_psVrednostEksponenta{this};
    CCmndPSNasaoBroj m_psNasaoBroj{this};
    CCmndPSKraj m_psKraj{this};

    int m_bImaCeoDeo = 0;
    int m_bDekart = 0;
    int m_bUToku = 0;
    int m_bRazlomakOk = 1;
    int m_bEksponentOk = 1;
    int m_bMantisaOk = 1;
    int m_nPozicija = 0;
    double m_dZnak = 1.0;
    double m_dCeoDeo = 0.0;
    double m_dRazlomljeniDeo = 0.0;
    int m_nDecimala = 0;
    int m_nZnakEksponenta = 1;
    int m_nEksponent = 0;
};
