// Where each command sits in the ribbon: category (with its context), panel and label.

#include "tests/app/ShellFixture.h"

#include "app/Resource.h"
#include "kit/RibbonBar.h"

namespace {

// One expected position in the ribbon, followed by the test from the outside in: category, then
// panel, then element. The names are UTF-8 literals and become QString only at the lookup.
struct Place {
    // Printed when a row fails, because a label cannot tell rows apart: 显示全部 belongs to both
    // IDC_BTN_LINES_AUTOFITWINDOW and IDC_BTN_AUTOFIT.
    int id;
    int context; // 0 for the four main categories
    // Not unique without the context: 设置 occurs under all five contexts of the table.
    const char* category;
    // Looked up inside its category, so it may repeat a category's name: 设置 holds a panel 设置 under
    // IDC_CTR_WELLPROFILE, and 视图 is a main category as well as a panel under IDC_CTR_LINES.
    const char* panel;
    // A null skips the text comparison alone; the row's category and panel are still checked.
    const char* label; // null: the label is the program's own
};

// The test goes from these rows to the ribbon and not the other way, so a command added to the
// ribbon is covered only once it has a row here. The order of the rows is not checked, and moving
// or renaming a command means changing its row too.
const Place kPlaces[] = {
    {IDC_BTN_OPENDATA, 0, "文件", "加载", "全部结果"},
    {IDC_BTN_OPENGRID, 0, "文件", "加载", "网格数据"},
    {IDC_BTN_OPENSMRY, 0, "文件", "加载", "动态曲线"},
    {IDC_BTN_OPENRSM, 0, "文件", "加载", "RSM文件"},
    {IDC_BTN_OPENSTREAMLINE, 0, "文件", "加载", "流线数据"},
    {IDC_BTN_EXPORTSCAL, 0, "文件", "导出", "相渗"},
    {IDC_BTN_EXPORT_OILPVT, 0, "文件", "导出", "油PVT"},
    {IDC_BTN_EXPORT_GASPVT, 0, "文件", "导出", "气PVT"},
    {IDC_BTN_EXPORT_WATERPVT, 0, "文件", "导出", "水PVT"},
    {IDC_BTN_EXPORTCORNERPOINT, 0, "文件", "导出", "角点网格"},
    {IDC_BTN_EXPORT_PROPERTY, 0, "文件", "导出", "网格属性"},
    {IDC_BTN_EXPORT_PLOTS, 0, "文件", "导出", "曲线"},
    {IDC_BTN_SHOW_PLOTDATASHEET, 0, "文件", "导出", "数据表格"},
    {IDC_BTN_PLOTGRIDMAP, 0, "绘图", "平面图", "网格平面图"},
    {IDC_BTN_PLOTSLNMAP, 0, "绘图", "平面图", "流线图"},
    {IDC_BTN_NEWPLOTLINE, 0, "绘图", "曲线图", "新建"},
    {IDC_BTN_PLOTFREELINES, 0, "绘图", "曲线图", "逐个绘制"},
    {IDC_BTN_PLOTFREELINES_INONE, 0, "绘图", "曲线图", "合并绘制"},
    {IDC_BTN_PLOTLINEMERGE, 0, "绘图", "曲线图", "添加"},
    {IDC_BTN_EXPLOT, 0, "绘图", "曲线图", "综合对比图"},
    {IDC_BTN_PLOT_WELLPROFILE, 0, "绘图", "曲线图", "井剖面图"},
    {IDC_BTN_ANL_WELLSOL, 0, "分析", "数模结果", "井数据"},
    {IDC_BTN_VORDA, 0, "分析", "数模结果", "输出"},
    {IDC_BTN_CORRPVTO, 0, "分析", "数模结果", "修正PVTO"},
    {ID_VIEW_WORKSPACE, 0, "视图", "视图窗口管理", "数模结果窗口"},
    {ID_VIEW_WORKSPACE2, 0, "视图", "视图窗口管理", "分析计算窗口"},
    {ID_VIEW_OUTPUT, 0, "视图", "视图窗口管理", "输出窗口"},
    {ID_VIEW_PROPERTIES, 0, "视图", "视图窗口管理", "属性窗口"},
    {ID_VIEW_STATUS_BAR, 0, "视图", "视图窗口管理", "状态栏"},
    {IDC_BTN_LINES_AUTOFITWINDOW, 0, "视图", "编辑", "显示全部"},
    {IDC_BTN_ZOOM, 0, "视图", "编辑", "放大"},
    {IDC_BTN_UNIFY_ALLAXISV, 0, "视图", "编辑", "纵向一致"},
    {IDC_BTN_IMG_TO_CLIP, 0, "视图", "编辑", "复制图形"},

    {IDC_BTN_TOPLAYER, IDC_CTR_GRIDMAP, "设置", "网格控制", nullptr},
    {IDC_BTN_LAYER_DEC, IDC_CTR_GRIDMAP, "设置", "网格控制", nullptr},
    {IDC_COMBO_GRIDLAYERS, IDC_CTR_GRIDMAP, "设置", "网格控制", "层"},
    {IDC_BTN_LAYER_INC, IDC_CTR_GRIDMAP, "设置", "网格控制", nullptr},
    {IDC_BTN_BOTLAYER, IDC_CTR_GRIDMAP, "设置", "网格控制", nullptr},
    {IDC_BTN_VIEW_TOP, IDC_CTR_GRIDMAP, "设置", "网格控制", "顶视图"},
    {IDC_BTN_VIEW_FRONT, IDC_CTR_GRIDMAP, "设置", "网格控制", "前视图"},
    {IDC_COMBO_YSCALE, IDC_CTR_GRIDMAP, "设置", "网格控制", "Y比例"},
    {IDC_BTN_TS_BEGIN, IDC_CTR_GRIDMAP, "设置", "时间步", nullptr},
    {IDC_BTN_TS_DEC, IDC_CTR_GRIDMAP, "设置", "时间步", nullptr},
    {IDC_COMBO_TIMESTEP, IDC_CTR_GRIDMAP, "设置", "时间步", "时间"},
    {IDC_BTN_TS_INC, IDC_CTR_GRIDMAP, "设置", "时间步", nullptr},
    {IDC_BTN_TS_END, IDC_CTR_GRIDMAP, "设置", "时间步", nullptr},
    {IDC_BTN_SHOWGRIDLINE, IDC_CTR_GRIDMAP, "设置", "网格显示控制", "显示网格线"},
    {IDC_BTN_GRIDFILLCOLOR, IDC_CTR_GRIDMAP, "设置", "网格显示控制", "填充颜色"},
    {IDC_BTN_GRIDCLRLEGEND, IDC_CTR_GRIDMAP, "设置", "网格显示控制", "网格色标"},
    {IDC_BTN_SHOWSIMWELL, IDC_CTR_GRIDMAP, "设置", "网格显示控制", "显示井"},
    {IDC_BTN_SHOWSLN, IDC_CTR_GRIDMAP, "设置", "流线显示控制", "显示流线"},
    {IDC_BTN_SLNLEGEND, IDC_CTR_GRIDMAP, "设置", "流线显示控制", "流线色标"},
    {IDC_BTN_SHOWSLNWC, IDC_CTR_GRIDMAP, "设置", "流线显示控制", "显示连接"},
    {IDC_BTN_CONNSET, IDC_CTR_GRIDMAP, "设置", "流线显示控制", "连接设置"},
    {IDC_BTN_SETSOURCEFILTER, IDC_CTR_GRIDMAP, "设置", "流线显示控制", "过滤器"},
    {IDC_BTN_LORENZSWITCH, IDC_CTR_GRIDMAP, "设置", "流线显示控制", "洛伦兹曲线"},
    {IDC_BTN_AUTOFIT, IDC_CTR_GRIDMAP, "设置", "流线显示控制", "显示全部"},
    {IDC_BTN_EXPORT_SLN, IDC_CTR_GRIDMAP, "设置", "流线显示控制", "输出流线"},

    {IDC_BTN_EXPLOT_SET, IDC_CTR_EXPLOT, "设置", "分组方式", "曲线设置"},
    {IDC_BTN_GROUPBYPARAM, IDC_CTR_EXPLOT, "设置", "分组方式", "按参数"},
    {IDC_BTN_GROUPBYOBJECT, IDC_CTR_EXPLOT, "设置", "分组方式", "按对象"},
    {IDC_BTN_GROUPBYBOTH, IDC_CTR_EXPLOT, "设置", "分组方式", "组合方式"},
    {IDC_BTN_EXPLOT_PREVPAGE, IDC_CTR_EXPLOT, "设置", "切换控制", "上一页"},
    {IDC_BTN_EXPLOT_NEXTPAGE, IDC_CTR_EXPLOT, "设置", "切换控制", "下一页"},
    {IDC_BTN_PAGESETTING, IDC_CTR_EXPLOT, "设置", "切换控制", "页面设置"},
    {IDC_BTN_PREVOBJ, IDC_CTR_EXPLOT, "设置", "切换控制", "前一对象"},
    {IDC_BTN_NEXTPBJ, IDC_CTR_EXPLOT, "设置", "切换控制", "后一对象"},

    {IDC_BTN_LINES_PREVWELL, IDC_CTR_LINES, "设置", "切换曲线", "前一口井"},
    {IDC_BTN_LINES_NEXTWELL, IDC_CTR_LINES, "设置", "切换曲线", "后一口井"},
    {IDC_BTN_ZOOMLOCKH, IDC_CTR_LINES, "设置", "视图", "横向锁定"},
    {IDC_BTN_ZOOMLOCKV, IDC_CTR_LINES, "设置", "视图", "纵向锁定"},

    {IDC_BTN_WELLPROFILE_SETTINGS, IDC_CTR_WELLPROFILE, "设置", "设置", "更改参数"},

    {IDC_BTN_EXTRACTFROMDATA, IDC_CTR_KQBUILDER, "数据", "操作", "提取"},
    {IDC_BTN_KQ_BUILDCONFIG, IDC_CTR_KQBUILDER, "数据", "建模", "建模设置"},
    {IDC_BTN_KQ_COMPUTEKQCONFIG, IDC_CTR_KQBUILDER, "数据", "建模", "KQ设置"},
    {IDC_BTN_KQ_OPTPOINTS, IDC_CTR_KQBUILDER, "数据", "建模", "特征优化"},
    {IDC_BTN_BUILDMODEL, IDC_CTR_KQBUILDER, "数据", "建模", "特征建模"},
    {IDC_BTN_KQ_COMPUTEKQ, IDC_CTR_KQBUILDER, "数据", "建模", "计算KQ"},
    {IDC_BTN_KQ_SHOWPOINTINFO, IDC_CTR_KQBUILDER, "设置", "原始特征", "显示标签"},
    {IDC_BTN_KQ_SHOWGRIDPOINT, IDC_CTR_KQBUILDER, "设置", "原始特征", "显示点"},
    {IDC_BTN_KQ_SHOWSIMGRID, IDC_CTR_KQBUILDER, "设置", "原始特征", "显示数模网格"},
    {IDC_BTN_KQ_SHOWVORONOIGRID, IDC_CTR_KQBUILDER, "设置", "原始特征", "显示V网格"},
    {IDC_BTN_KQ_SHOWGRIDVALUE, IDC_CTR_KQBUILDER, "设置", "特征模型", "显示网格数值"},
    {IDC_BTN_KQ_SHOWCONNVALUE, IDC_CTR_KQBUILDER, "设置", "特征模型", "显示连接数值"},
};

} // namespace

// Each row narrows the search step by step, so a command that exists but sits in another panel
// fails just like a missing one. The checks after the loop cover what single rows cannot: how many
// categories a context has, and the captions of two contexts.
TEST_F(ShellTest, EveryRibbonCommandSitsInItsCategoryAndPanelUnderItsLabel)
{
    kit::RibbonBar& ribbon = Frame().GetRibbonBar();
    for (const Place& place : kPlaces) {
        kit::RibbonCategory* category = ribbon.FindCategory(QString::fromUtf8(place.category), place.context);
        // The three null checks are ASSERTs because the next step dereferences the pointer; the
        // first misplaced command therefore ends the test. A wrong label is only an EXPECT, so all
        // wrong labels show up in one run.
        ASSERT_NE(category, nullptr) << place.id;
        kit::RibbonPanel* panel = category->FindPanel(QString::fromUtf8(place.panel));
        ASSERT_NE(panel, nullptr) << place.id << " " << place.panel;
        // Searched in the panel and not in the whole ribbon, which is what ties the command to its
        // place.
        kit::RibbonElement* element = panel->FindByID(place.id);
        ASSERT_NE(element, nullptr) << place.id;
        if (place.label) {
            EXPECT_EQ(element->GetText(), QString::fromUtf8(place.label)) << place.id;
        }
    }
    // IDC_CTR_KQBUILDER is left out because it also has the category 数据. An empty list would pass
    // this loop unnoticed, but the rows above have already required a 设置 category for each of
    // these four contexts.
    for (int context : {IDC_CTR_GRIDMAP, IDC_CTR_EXPLOT, IDC_CTR_LINES, IDC_CTR_WELLPROFILE})
        for (kit::RibbonCategory* category : ribbon.GetContextCategories(context))
            EXPECT_EQ(category->GetName(), QString::fromUtf8("设置")) << context;
    // The rows have found 数据 and 设置 under this context, so a size of two means that there is no
    // third category.
    ASSERT_EQ(ribbon.GetContextCategories(IDC_CTR_KQBUILDER).size(), 2u);
    // Index 0 needs a category in the context; the table loop has ended the test by now if 设置 was
    // not found there.
    EXPECT_EQ(ribbon.GetContextCategories(IDC_CTR_GRIDMAP)[0]->GetContextCaption(), QString::fromUtf8("网格图"));
    EXPECT_EQ(ribbon.GetContextCategories(IDC_CTR_EXPLOT)[0]->GetContextCaption(), QString::fromUtf8("历史拟合对比曲线"));
}
