/*
 * One template prints the header, the values and the closing slash in whatever number format the
 * stream has. The two double writers set that format before calling it and put the old one back
 * afterwards; the int writer leaves it alone.
 */
#include "deck/featuremodel/ArrayKeywordWriters.h"

#include <algorithm>
#include <ios>

namespace {

template <typename T>
void WriteValues(const std::string& name, const std::vector<T>& values, std::ostream& out, std::size_t perLine)
{
    out << name << "        -- " << "Exported by PONDIX" << '\n';
    for (std::size_t i = 0; i < values.size(); ++i) {
        out << values[i] << ' ';
        if ((i + 1) % perLine == 0)
            out << '\n';
    }
    if (values.size() % perLine != 0)
        out << '\n';
    out << "/" << '\n';
}

} // namespace

int WriteDoubleArrayKeyword(const std::string& name, const std::vector<double>& values, std::ostream& out)
{
    const std::ios::fmtflags flags = out.flags();
    const std::streamsize precision = out.precision();
    out.setf(std::ios::fixed, std::ios::floatfield);
    out.precision(4);
    WriteValues(name, values, out, 7);
    out.flags(flags);
    out.precision(precision);
    return 0;
}

int WriteVolumeArrayKeyword(const std::string& name, const std::vector<double>& values, std::ostream& out)
{
    // The 10 counts significant digits only in the stream's default float notation, which is left
    // as the caller has it.
    const std::streamsize precision = out.precision(10);
    WriteValues(name, values, out, 7);
    out.precision(precision);
    return 0;
}

int WriteIntArrayKeyword(const std::string& name, const std::vector<int>& values, std::ostream& out, int breakValue)
{
    // The 1 added keeps the divisor in WriteValues above zero: 19 gives 20 values a line, 0 or
    // less gives one.
    WriteValues(name, values, out, std::size_t(std::max(breakValue, 0)) + 1);
    return 0;
}

void WriteRptrst(std::ostream& out)
{
    out << "RPTRST" << '\n' << " 'BASIC=2'  FLORES  FLOWS RPORV /" << '\n';
}

void WriteTuning(std::ostream& out)
{
    out << "TUNING" << '\n' << " /" << '\n' << " /" << '\n' << " 80 1* 80 /" << '\n';
}
