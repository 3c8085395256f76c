#include "util/StringHelpers.h"

namespace talven::utils {

namespace {

constexpr char32_t kReplacement = 0xFFFD;

bool IsScalarValue(char32_t c)
{
    return c <= 0x10FFFF && (c < 0xD800 || c > 0xDFFF);
}

void AppendUtf8(char32_t c, std::string& out)
{
    if (!IsScalarValue(c))
        c = kReplacement;
    if (c < 0x80) {
        out += static_cast<char>(c);
    } else if (c < 0x800) {
        out += static_cast<char>(0xC0 | (c >> 6));
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else if (c < 0x10000) {
        out += static_cast<char>(0xE0 | (c >> 12));
        out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (c >> 18));
        out += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    }
}

std::string WideToUtf8(const wchar_t* text, std::size_t length)
{
    std::string out;
    out.reserve(length);
    for (std::size_t i = 0; i < length; ++i) {
        char32_t c = static_cast<char32_t>(text[i]);
        // A 2-byte wchar_t carries UTF-16: join surrogate pairs.
        if constexpr (sizeof(wchar_t) == 2) {
            if (c >= 0xD800 && c <= 0xDBFF && i + 1 < length) {
                const char32_t low = static_cast<char32_t>(text[i + 1]);
                if (low >= 0xDC00 && low <= 0xDFFF) {
                    c = 0x10000 + ((c - 0xD800) << 10) + (low - 0xDC00);
                    ++i;
                }
            }
        }
        AppendUtf8(c, out);
    }
    return out;
}

void AppendWide(char32_t c, std::wstring& out)
{
    if constexpr (sizeof(wchar_t) == 2) {
        if (c >= 0x10000) {
            c -= 0x10000;
            out += static_cast<wchar_t>(0xD800 + (c >> 10));
            out += static_cast<wchar_t>(0xDC00 + (c & 0x3FF));
            return;
        }
    }
    out += static_cast<wchar_t>(c);
}

std::wstring Utf8ToWide(const std::string& text)
{
    std::wstring out;
    out.reserve(text.size());
    const auto* s = reinterpret_cast<const unsigned char*>(text.data());
    const std::size_t n = text.size();
    std::size_t i = 0;
    while (i < n) {
        const unsigned char b = s[i];
        int extra = 0;
        char32_t c = 0;
        if (b < 0x80) {
            c = b;
        } else if (b >= 0xC2 && b <= 0xDF) {
            extra = 1;
            c = b & 0x1F;
        } else if (b >= 0xE0 && b <= 0xEF) {
            extra = 2;
            c = b & 0x0F;
        } else if (b >= 0xF0 && b <= 0xF4) {
            extra = 3;
            c = b & 0x07;
        } else {
            out += static_cast<wchar_t>(kReplacement);
            ++i;
            continue;
        }
        bool ok = i + static_cast<std::size_t>(extra) < n;
        for (int k = 1; ok && k <= extra; ++k) {
            const unsigned char t = s[i + k];
            if ((t & 0xC0) != 0x80)
                ok = false;
            else
                c = (c << 6) | (t & 0x3F);
        }
        // Overlong forms and surrogates are malformed.
        if (ok && ((extra == 2 && c < 0x800) || (extra == 3 && c < 0x10000) || !IsScalarValue(c)))
            ok = false;
        if (!ok) {
            out += static_cast<wchar_t>(kReplacement);
            ++i;
            continue;
        }
        AppendWide(c, out);
        i += static_cast<std::size_t>(extra) + 1;
    }
    return out;
}

template <typename S>
void SplitAny(const S& text, const S& separators, std::vector<S>& pieces)
{
    pieces.clear();
    std::size_t start = 0;
    while (start < text.size()) {
        const std::size_t end = text.find_first_of(separators, start);
        const std::size_t stop = end == S::npos ? text.size() : end;
        if (stop > start)
            pieces.push_back(text.substr(start, stop - start));
        if (end == S::npos)
            break;
        start = end + 1;
    }
}

template <typename S>
std::size_t LastSeparator(const S& path)
{
    using C = typename S::value_type;
    const std::size_t back = path.rfind(static_cast<C>('\\'));
    return back != S::npos ? back : path.rfind(static_cast<C>('/'));
}

template <typename S>
void SplitPathOf(const S& path, S& folder, S& name, S& extension)
{
    using C = typename S::value_type;
    const std::size_t s = LastSeparator(path);
    if (s == S::npos) {
        folder = path;
        name.clear();
        return;
    }
    folder = path.substr(0, s);
    const std::size_t d = path.rfind(static_cast<C>('.'));
    if (d != S::npos && d > s) {
        name = path.substr(s + 1, d - s - 1);
        extension = path.substr(d + 1);
    } else {
        name = path.substr(s + 1);
        extension.clear();
    }
}

template <typename S>
S StripExtensionOf(const S& path)
{
    using C = typename S::value_type;
    const std::size_t d = path.rfind(static_cast<C>('.'));
    if (d == S::npos)
        return path;
    const std::size_t s = LastSeparator(path);
    if (s != S::npos && s > d)
        return path;
    return path.substr(0, d);
}

} // namespace

std::string CStringToUtf8(const std::wstring& text)
{
    return WideToUtf8(text.data(), text.size());
}

std::wstring StringToCString(const std::string& text)
{
    return Utf8ToWide(text);
}

std::string WideToAcp(const std::wstring& text)
{
    const std::size_t zero = text.find(L'\0');
    return WideToUtf8(text.data(), zero == std::wstring::npos ? text.size() : zero);
}

std::wstring AcpToWide(const std::string& text)
{
    return Utf8ToWide(text);
}

void SplitString(const std::string& text, const std::string& separators, std::vector<std::string>& pieces)
{
    SplitAny(text, separators, pieces);
}

void SplitString(const std::wstring& text, const std::wstring& separators, std::vector<std::wstring>& pieces)
{
    SplitAny(text, separators, pieces);
}

void SplitPath(const std::string& path, std::string& folder, std::string& name, std::string& extension)
{
    SplitPathOf(path, folder, name, extension);
}

void SplitPath(const std::wstring& path, std::wstring& folder, std::wstring& name, std::wstring& extension)
{
    SplitPathOf(path, folder, name, extension);
}

std::wstring StripExtension(const std::wstring& path)
{
    return StripExtensionOf(path);
}

std::string StripExtension(const std::string& path)
{
    return StripExtensionOf(path);
}

std::string FileNameOf(const std::string& path)
{
    const std::size_t s = LastSeparator(path);
    return s == std::string::npos ? path : path.substr(s + 1);
}

int JoinStrings(const std::vector<std::string>& strings, std::string& text, const std::string& separator)
{
    text.clear();
    if (strings.empty())
        return 0;
    AppendWithSeparator(strings.begin(), strings.end(), separator, text);
    if (!text.empty())
        text.pop_back();
    return 0;
}

} // namespace talven::utils
