/*
 * Builds the Chinese tail of a failure message from the case name and what was absent. Names come
 * first: the code is read only when both lists are empty, and a code without a case yields an
 * empty string rather than a bare prefix.
 */
#include "app/MissingInputsText.h"

#include "results/AnalysisCodes.h"

#include <QStringList>

namespace {

QString Joined(const std::vector<std::string>& names)
{
    QStringList list;
    for (const std::string& name : names)
        list << QString::fromStdString(name);
    return list.join(", ");
}

} // namespace

QString MissingInputsText(const std::string& caseName, int code, const std::vector<std::string>& arrays,
                          const std::vector<std::string>& vectors)
{
    const QString prefix = QString::fromUtf8("：算例 %1 ").arg(QString::fromStdString(caseName));
    QStringList parts;
    if (!arrays.empty())
        parts << QString::fromUtf8("缺少数组 ") + Joined(arrays);
    if (!vectors.empty())
        parts << QString::fromUtf8("缺少向量 ") + Joined(vectors);
    // Arrays {"BO"} and vectors {"WWCTH"} give two parts with a full-width semicolon between them,
    // behind one prefix.
    if (!parts.isEmpty())
        return prefix + parts.join(QString::fromUtf8("；"));
    switch (code) {
    case kAnalysisNoGeologicalModel: return prefix + QString::fromUtf8("没有网格数据");
    case kAnalysisNoRestart: return prefix + QString::fromUtf8("没有重启结果（SOLUTION）");
    case kAnalysisNoStreamlines: return prefix + QString::fromUtf8("没有流线数据（.SLNSPEC 和 .SLNnnnn 文件）");
    case kAnalysisInputMissing: return prefix + QString::fromUtf8("的输入数组与网格的活动网格数不符");
    default: return {};
    }
}
