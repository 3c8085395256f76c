// The main frame's in-memory configuration: the optimisation settings defaults and the table
// of Chinese captions for property keywords.

#include "app/CMainFrame.h"

void CMainFrame::InitOptimisationDefaults()
{
    m_optSettings.put("opt.level", 0);
    m_optSettings.put("opt.area.use", false);
    m_optSettings.put("opt.area.level", 0);
    m_optSettings.put("opt.constrain", 0);
    m_optSettings.put("hwell.count", 0);
    m_optSettings.put("hwell.ppw", 2);
    m_optSettings.put("opt.noedgeinsertion", false);
    m_optSettings.put("opt.algorithm", 0);
}

void CMainFrame::InitPropertyCaptions()
{
    // "DZ" stands twice; the first row wins every lookup.
    static const char* const table[][2] = {
        {"TOPS", "顶深"},         {"DZ", "厚度"},           {"DX", "X方向尺寸"},    {"DY", "Y方向尺寸"},
        {"DZ", "Z方向尺寸"},      {"PERMX", "水平渗透率"},  {"PERMY", "水平渗透率"}, {"PERMZ", "垂向渗透率"},
        {"PORO", "孔隙度"},       {"NTG", "净毛比"},        {"PRESSURE", "压力"},    {"SOIL", "含油饱和度"},
        {"SWAT", "含水饱和度"},   {"SGAS", "含气饱和度"},   {"RS", "溶解气油比"},    {"POLYMER", "聚合物浓度"},
        {"PLYADS", "聚合物吸附浓度"}, {"FIPOIL", "油储量"}, {"FIPWAT", "水储量"},    {"FIPGAS", "气储量"},
        {"CONNVOL", "连通体积"},  {"CONNTRANS", "连通传导率"}, {"CONFWATER", "水连通系数"}, {"CONFOIL", "油连通系数"},
    };
    m_captionKeywords.clear();
    m_captions.clear();
    for (const auto& row : table) {
        m_captionKeywords.emplace_back(row[0]);
        m_captions.emplace_back(row[1]);
    }
}
