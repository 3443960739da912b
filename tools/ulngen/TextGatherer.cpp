/*
 * Splits C++ source into identifiers, decoded string literals and punctuation, then walks the
 * tokens looking for the few shapes that carry translatable text. Comments, character literals and
 * white space yield no token, so a call inside a comment or a string can't match. At each token
 * gfnGatherTexts tries a translator call, then a prompt, then a field assignment, and the argument
 * readers accept an argument only when it consists wholly of literals. Matching is by name and
 * token order alone; no types or scopes are known.
 */
#include "tools/ulngen/TextGatherer.h"

#include <algorithm>
#include <cctype>
#include <cstdint>

namespace
{
// A string token leaves text empty and the other kinds leave value empty, so the content of a
// literal is never taken for a name. Punctuation is one character, except "->": "==" arrives as
// two "=" tokens.
struct SToken
{
    enum EKind
    {
        eIdentifier,
        eString,
        ePunctuation,
    } kind;
    std::string text;   // identifier or punctuation
    std::wstring value; // string literal, decoded
};

bool IsIdentifierChar(char c)
{
    // The cast matters: isalnum is undefined for the negative values a plain char gives for UTF-8
    // bytes.
    return std::isalnum((unsigned char)c) || c == '_';
}

// One UTF-8 character at text[i]; malformed bytes give U+FFFD.
uint32_t Utf8(const std::string& text, size_t& i)
{
    unsigned char c = (unsigned char)text[i++];
    // The lead byte tells how many continuation bytes follow. C5 BE: one more, C5 & 1F = 5, then
    // (5 << 6) | 3E = 17E.
    int more = c >= 0xF0 ? 3 : c >= 0xE0 ? 2 : c >= 0xC0 ? 1 : 0;
    if (c < 0x80) return c;
    // A continuation byte without a lead, or a lead of F8 and above.
    if (more == 0 || c >= 0xF8) return 0xFFFD;
    uint32_t cp = c & (0x3F >> more);
    for (int k = 0; k < more; ++k)
    {
        // The offending byte is not consumed, so a closing quote after a cut-off character still
        // ends the literal.
        if (i >= text.size() || ((unsigned char)text[i] & 0xC0) != 0x80) return 0xFFFD;
        cp = (cp << 6) | ((unsigned char)text[i++] & 0x3F);
    }
    return cp;
}

int HexDigit(char c)
{
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

// An escape sequence after its backslash.
uint32_t Escape(const std::string& s, size_t& i)
{
    if (i >= s.size()) return 0;
    char c = s[i++];
    switch (c)
    {
    case 'n':
        return '\n';
    case 't':
        return '\t';
    case 'r':
        return '\r';
    case 'a':
        return '\a';
    case 'b':
        return '\b';
    case 'f':
        return '\f';
    case 'v':
        return '\v';
    case 'x':
    {
        uint32_t v = 0;
        while (i < s.size() && HexDigit(s[i]) >= 0)
            v = v * 16 + HexDigit(s[i++]);
        return v;
    }
    case 'u':
    case 'U':
    {
        uint32_t v = 0;
        for (int k = 0; k < (c == 'u' ? 4 : 8) && i < s.size() && HexDigit(s[i]) >= 0; ++k)
            v = v * 16 + HexDigit(s[i++]);
        return v;
    }
    default:
        if (c >= '0' && c <= '7')
        {
            uint32_t v = c - '0';
            // The first digit is already read, so at most two more follow: \101 gives 1, 8, 65.
            for (int k = 0; k < 2 && i < s.size() && s[i] >= '0' && s[i] <= '7'; ++k)
                v = v * 8 + (s[i++] - '0');
            return v;
        }
        return (unsigned char)c; // \\ \" \' \? and anything else
    }
}

// A string literal whose opening quote is at s[i]; i ends after it.
std::wstring StringLiteral(const std::string& s, size_t& i, bool raw)
{
    std::wstring value;
    ++i;
    if (raw)
    {
        size_t open = s.find('(', i);
        if (open == std::string::npos)
        {
            i = s.size();
            return value;
        }
        // A raw literal ends only at its own delimiter: R"x(a)x" is closed by )x" and not by a
        // quote inside it. Backslashes stay as they are.
        std::string end = ")" + s.substr(i, open - i) + "\"";
        size_t close = s.find(end, open + 1);
        if (close == std::string::npos) close = s.size();
        for (size_t k = open + 1; k < close;)
            value += (wchar_t)Utf8(s, k);
        i = close == s.size() ? close : close + end.size();
        return value;
    }
    // A line end also stops an ordinary literal, so a missing quote can't swallow the rest of the
    // source.
    while (i < s.size() && s[i] != '"' && s[i] != '\n')
    {
        // Escape reads the character after the backslash too, so the loop condition never sees an
        // escaped quote.
        if (s[i] == '\\')
            value += (wchar_t)Escape(s, ++i);
        else
            value += (wchar_t)Utf8(s, i);
    }
    // At the end of the source this leaves i one past s.size(); callers must therefore test with i
    // < s.size() before reading.
    ++i;
    return value;
}

void SkipCharLiteral(const std::string& s, size_t& i)
{
    // Skipped rather than ignored, since '"' would otherwise open a string. A backslash takes its
    // next character along, so '\'' ends at the right quote.
    for (++i; i < s.size() && s[i] != '\'' && s[i] != '\n'; ++i)
        if (s[i] == '\\') ++i;
    ++i;
}

std::vector<SToken> Tokens(const std::string& s)
{
    std::vector<SToken> tokens;
    for (size_t i = 0; i < s.size();)
    {
        char c = s[i];
        if (std::isspace((unsigned char)c))
            ++i;
        else if (s.compare(i, 2, "//") == 0)
            i = std::min(s.find('\n', i), s.size());
        else if (s.compare(i, 2, "/*") == 0)
        {
            size_t end = s.find("*/", i + 2);
            i = end == std::string::npos ? s.size() : end + 2;
        }
        else if (c == '"')
            tokens.push_back({SToken::eString, "", StringLiteral(s, i, false)});
        else if (c == '\'')
            SkipCharLiteral(s, i);
        else if (IsIdentifierChar(c))
        {
            // A number may hold digit separators: 1'000.
            size_t start = i;
            // Only a word that begins with a digit may go on past a quote. Without this the quote
            // in 1'000 would start a character literal and hide the code after it.
            bool number = std::isdigit((unsigned char)c);
            while (i < s.size() && (IsIdentifierChar(s[i]) || (number && s[i] == '\'' && i + 1 < s.size() &&
                                                               IsIdentifierChar(s[i + 1]))))
                ++i;
            std::string word = s.substr(start, i - start);
            // A prefix counts only when the quote follows at once; otherwise the word is an
            // ordinary identifier.
            bool prefix = word == "L" || word == "u" || word == "U" || word == "u8";
            bool rawPrefix = word == "R" || word == "LR" || word == "uR" || word == "UR" || word == "u8R";
            if (i < s.size() && s[i] == '"' && (prefix || rawPrefix))
                tokens.push_back({SToken::eString, "", StringLiteral(s, i, rawPrefix)});
            else if (i < s.size() && s[i] == '\'' && prefix)
                SkipCharLiteral(s, i);
            else
                tokens.push_back({SToken::eIdentifier, word, L""});
        }
        else if (s.compare(i, 2, "->") == 0)
        {
            tokens.push_back({SToken::ePunctuation, "->", L""});
            i += 2;
        }
        else
            tokens.push_back({SToken::ePunctuation, std::string(1, s[i++]), L""});
    }
    return tokens;
}

bool Is(const std::vector<SToken>& tokens, size_t i, SToken::EKind kind, const char* text = nullptr)
{
    // An index past the end gives false, so the matchers look ahead without checking bounds
    // themselves.
    return i < tokens.size() && tokens[i].kind == kind && (!text || tokens[i].text == text);
}

// The texts of adjacent string literals from tokens[k] on; k ends after them. False when there
// is none.
bool Literals(const std::vector<SToken>& tokens, size_t& k, std::wstring& text)
{
    size_t start = k;
    for (; Is(tokens, k, SToken::eString); ++k)
        text += tokens[k].value;
    // Judged by tokens passed and not by the text, so L"" counts as a literal.
    return k > start;
}

// The fields of the command, menu and toolbar records that the command registry translates.
bool IsTranslatedField(const std::string& name)
{
    for (const char* field : {"m_strName", "m_strDescription", "m_strMenu", "m_strItem", "m_strToolbar",
                              "m_strButton", "m_strExtra"})
        if (name == field) return true;
    return false;
}

// At tokens[i] a call of Do or DoAutomatic through "." or "->", or of the marker ZA_PREVOD:
// the index of its first argument, else 0.
size_t TranslatorArgument(const std::vector<SToken>& tokens, size_t i)
{
    // 0 can mean "no call" because a real argument index is at least 2.
    if (Is(tokens, i, SToken::eIdentifier, "ZA_PREVOD") && Is(tokens, i + 1, SToken::ePunctuation, "("))
        return i + 2;
    // The match starts at the operator, so a free function Do is not taken.
    if (!Is(tokens, i, SToken::ePunctuation, ".") && !Is(tokens, i, SToken::ePunctuation, "->")) return 0;
    if (!Is(tokens, i + 1, SToken::eIdentifier, "Do") &&
        !Is(tokens, i + 1, SToken::eIdentifier, "DoAutomatic"))
        return 0;
    return Is(tokens, i + 2, SToken::ePunctuation, "(") ? i + 3 : 0;
}

// At tokens[i] a call of a command-line prompt that translates its prompt and keyword list (the
// first two arguments), or the construction of a command line from them: the index of its first
// argument, else 0.
size_t PromptArguments(const std::vector<SToken>& tokens, size_t i)
{
    if (!Is(tokens, i, SToken::eIdentifier)) return 0;
    const std::string& name = tokens[i].text;
    // The variable's name must stand between the type and the parenthesis; CAcadCommandLine::Make(
    // has ":" there and fails.
    if (name == "CAcadCommandLine" && Is(tokens, i + 1, SToken::eIdentifier) &&
        Is(tokens, i + 2, SToken::ePunctuation, "("))
        return i + 3;
    for (const char* prompt :
         {"GetPoint3d", "GetOption", "GetInt", "GetDouble", "GetText", "SelectEntity", "GetPovrsina3d"})
        if (name == prompt) return Is(tokens, i + 1, SToken::ePunctuation, "(") ? i + 2 : 0;
    return 0;
}

bool EndsArgument(const std::vector<SToken>& tokens, size_t k)
{
    return Is(tokens, k, SToken::ePunctuation, ",") || Is(tokens, k, SToken::ePunctuation, ")");
}

// k ends at the "," or ")" that ends the argument at tokens[k].
void SkipArgument(const std::vector<SToken>& tokens, size_t& k)
{
    // In GetPoint3d(Prompt(L"a"), L"b") the inner parentheses raise depth to 1 and bring it back
    // to 0, so the comma after them ends the argument.
    for (int depth = 0; k < tokens.size() && !(depth == 0 && EndsArgument(tokens, k)); ++k)
    {
        if (Is(tokens, k, SToken::ePunctuation, "("))
            ++depth;
        else if (Is(tokens, k, SToken::ePunctuation, ")"))
            --depth;
    }
}

// The texts of the argument at tokens[k]: a literal, or a condition whose two results are
// literals. k ends after the argument when it is one of these.
bool ArgumentTexts(const std::vector<SToken>& tokens, size_t& k, std::vector<std::wstring>& texts)
{
    std::wstring text;
    // Work on a copy: k and texts stay unchanged on failure, and the caller relies on that to skip
    // the argument from its start.
    size_t at = k;
    if (Literals(tokens, at, text) && EndsArgument(tokens, at))
    {
        texts.push_back(text);
        k = at;
        return true;
    }
    // Skip the condition to its "?" at the argument's own depth.
    int depth = 0;
    for (at = k; at < tokens.size(); ++at)
    {
        const SToken& t = tokens[at];
        if (t.kind != SToken::ePunctuation) continue;
        if (t.text == "(" || t.text == "[" || t.text == "{")
            ++depth;
        else if (t.text == ")" || t.text == "]" || t.text == "}")
        {
            // The parenthesis of the call itself: the argument is over without a "?". L"a" + b
            // ends here, after failing the test for a plain literal.
            if (--depth < 0) return false;
        }
        else if (depth == 0 && (t.text == "," || t.text == ";"))
            return false;
        else if (depth == 0 && t.text == "?")
            break;
    }
    std::wstring yes, no;
    // When no "?" was found this points past the end, and Literals then returns false.
    ++at;
    if (!Literals(tokens, at, yes) || !Is(tokens, at, SToken::ePunctuation, ":")) return false;
    ++at;
    // Both results must be whole literals before either is stored, so a ? L"x" + b : L"y" adds
    // nothing.
    if (!Literals(tokens, at, no) || !EndsArgument(tokens, at)) return false;
    texts.push_back(yes);
    texts.push_back(no);
    k = at;
    return true;
}
} // namespace

void gfnGatherTexts(const std::string& source, std::vector<std::wstring>& texts)
{
    std::vector<SToken> tokens = Tokens(source);
    std::vector<std::wstring> found;
    // The walk moves on by one token even after a match, so calls nested in an argument are found
    // in their turn.
    for (size_t i = 0; i < tokens.size(); ++i)
    {
        found.clear();
        size_t k = TranslatorArgument(tokens, i);
        if (k)
            ArgumentTexts(tokens, k, found);
        else if ((k = PromptArguments(tokens, i)) != 0)
        {
            // The prompt, then the keyword list after the comma.
            if (!ArgumentTexts(tokens, k, found)) SkipArgument(tokens, k);
            // Whichever way the first argument went, k is now at the token that ended it; a ")"
            // means there is no keyword list.
            if (Is(tokens, k, SToken::ePunctuation, ","))
            {
                ++k;
                ArgumentTexts(tokens, k, found);
            }
        }
        else if (Is(tokens, i, SToken::eIdentifier) && IsTranslatedField(tokens[i].text) &&
                 Is(tokens, i + 1, SToken::ePunctuation, "="))
        {
            std::wstring text;
            k = i + 2;
            // The literal must end the assignment, so L"a" + b is refused. A comparison fails
            // earlier, its second "=" standing where the literal should be.
            if (Literals(tokens, k, text) &&
                (Is(tokens, k, SToken::ePunctuation, ";") || Is(tokens, k, SToken::ePunctuation, ",") ||
                 Is(tokens, k, SToken::ePunctuation, "}")))
                found.push_back(text);
        }
        // The length test keeps a bare "$$", while "$$cm" is left out.
        for (const std::wstring& text : found)
            if (!(text.size() > 2 && text.compare(0, 2, L"$$") == 0)) texts.push_back(text);
    }
}
