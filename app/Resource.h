/*
 * Gives commands, controls and ribbon categories plain integers, so that code and ribbon meet on a
 * number: a handler is registered under an id, and a combo box or context category is looked up in
 * the ribbon by its id. Each value here is distinct and a new one must be too, since the number is
 * all that tells two commands apart. Being inline constexpr, the ids can be included in many
 * source files without duplicate definitions and used where a constant expression is required.
 * Numeric order follows neither the groups nor the order of the controls, so range tests and id
 * arithmetic need care.
 */
#pragma once

// Command, pane and resource ids of the main window. The ribbon file (res/ribbon.xml) names
// the same ids; the numbers are the program's and stay fixed because saved workspaces and the
// ribbon file refer to them.

// Resources.
inline constexpr int IDR_MAINFRAME = 128;           // main frame, title "PoolDesk", accelerators
inline constexpr int IDR_pondixTYPE = 129;          // the document template
inline constexpr int IDD_ABOUTBOX = 100;
inline constexpr int IDC_ABOUT_LINK = 1041;
inline constexpr int IDR_POPUP_MDITABS = 132;       // tab context menu
inline constexpr int IDR_POPUP_DROP_MDITABS = 133;  // tab context menu while a tab is dropped

// Framework commands.
inline constexpr int ID_FILE_NEW = 57600;
inline constexpr int ID_FILE_OPEN = 57601;
inline constexpr int ID_FILE_CLOSE = 57602;
inline constexpr int ID_FILE_SAVE = 57603;
inline constexpr int ID_FILE_SAVE_AS = 57604;
inline constexpr int ID_FILE_PRINT_SETUP = 57606;
inline constexpr int ID_FILE_PRINT = 57607;
inline constexpr int ID_FILE_PRINT_DIRECT = 57608;
inline constexpr int ID_FILE_PRINT_PREVIEW = 57609;
// The recent-file commands take the four numbers 57616 to 57619, though only the first has a name.
// A new id must stay out of that span.
inline constexpr int ID_FILE_MRU_FILE1 = 57616;     // to ID_FILE_MRU_FILE1 + 3
inline constexpr int ID_EDIT_CLEAR = 57632;
inline constexpr int ID_EDIT_COPY = 57634;
inline constexpr int ID_EDIT_CUT = 57635;
inline constexpr int ID_EDIT_PASTE = 57637;
inline constexpr int ID_EDIT_PASTE_SPECIAL = 57639;
inline constexpr int ID_EDIT_UNDO = 57643;
inline constexpr int ID_WINDOW_NEW = 57648;
inline constexpr int ID_APP_ABOUT = 57664;
inline constexpr int ID_APP_EXIT = 57665;
inline constexpr int ID_NEXT_PANE = 57680;
inline constexpr int ID_PREV_PANE = 57681;
inline constexpr int ID_VIEW_STATUS_BAR = 59393;
inline constexpr int ID_VIEW_RIBBON = 59398;        // the ribbon bar's id

// Window, pane and option commands.
inline constexpr int ID_VIEW_WORKSPACE = 32791;
inline constexpr int ID_VIEW_WORKSPACE2 = 32792;
inline constexpr int ID_VIEW_OUTPUT = 32803;
inline constexpr int ID_WINDOW_MANAGER = 32825;
inline constexpr int ID_VIEW_PROPERTIES = 32860;
inline constexpr int ID_TABGROUP_NEW_VERT = 32861;
inline constexpr int ID_TABGROUP_NEW_HORZ = 32862;
inline constexpr int ID_TABGROUP_MOVE_PREV = 32863;
// Lies between the two move commands, so previous (32863) and next (32865) are two apart, not
// neighbours.
inline constexpr int ID_TABGROUP_CANCEL = 32864;
inline constexpr int ID_TABGROUP_MOVE_NEXT = 32865;
inline constexpr int ID_TOOLS_OPTIONS = 32866;

// Status bar.
inline constexpr int IDC_PROGRESSBAR = 1203;
inline constexpr int IDC_PANE_INFO = 1244;

// Context categories.
inline constexpr int IDC_CTR_GRIDMAP = 1064;
inline constexpr int IDC_CTR_EXPLOT = 1154;
inline constexpr int IDC_CTR_LINES = 1205;
// A well profile page shows this category together with IDC_CTR_GRIDMAP, because the time-step
// controls belong to the grid-map one. This one is shown last so that it ends up in front.
inline constexpr int IDC_CTR_WELLPROFILE = 1228;
inline constexpr int IDC_CTR_KQBUILDER = 1277;

// Load commands.
inline constexpr int IDC_BTN_OPENDATA = 1054;
inline constexpr int IDC_BTN_OPENGRID = 1057;
inline constexpr int IDC_BTN_OPENSMRY = 1058;
inline constexpr int IDC_BTN_OPENRSM = 1060;
inline constexpr int IDC_BTN_OPENSTREAMLINE = 1062;
inline constexpr int IDC_BTN_OPENDATAMODEL = 1275;
inline constexpr int IDC_BTN_SHOWDATAEDITOR = 1236;
inline constexpr int IDC_BTN_RELOADKWTMP = 1246;
inline constexpr int IDC_BTN_LOADPEBI = 1251;

// Export commands.
inline constexpr int IDC_BTN_EXPORTSCAL = 1123;
inline constexpr int IDC_BTN_EXPORT_OILPVT = 1125;
inline constexpr int IDC_BTN_EXPORT_GASPVT = 1127;
inline constexpr int IDC_BTN_EXPORT_WATERPVT = 1129;
// This number falls inside the span of the feature-model commands (1279 to 1305), so a range test
// for that group would also catch this export.
inline constexpr int IDC_BTN_EXPORTCORNERPOINT = 1296;
inline constexpr int IDC_BTN_EXPORT_PROPERTY = 1196;
inline constexpr int IDC_BTN_EXPORT_PLOTS = 1198;
inline constexpr int IDC_BTN_SHOW_PLOTDATASHEET = 1233;
inline constexpr int IDC_BTN_CORRPVTO = 1248;
inline constexpr int IDC_BTN_EXPORT_SLN = 1200;

// Page-opening and plotting commands.
inline constexpr int IDC_BTN_PLOTGRIDMAP = 1079;
inline constexpr int IDC_BTN_PLOTSLNMAP = 1085;
inline constexpr int IDC_BTN_NEWPLOTLINE = 1268;
inline constexpr int IDC_BTN_PLOTFREELINES = 1081;
inline constexpr int IDC_BTN_PLOTFREELINES_INONE = 1083;
inline constexpr int IDC_BTN_PLOTLINEMERGE = 1114;
inline constexpr int IDC_BTN_EXPLOT = 1172;
// The handler returns at once when no model is loaded, and opens no page when the settings dialog
// is cancelled.
inline constexpr int IDC_BTN_PLOT_WELLPROFILE = 1226;
inline constexpr int IDC_BTN_SHOWLORENZ = 1147;

// Grid-map and time-step controls.
inline constexpr int IDC_BTN_TOPLAYER = 1117;
inline constexpr int IDC_BTN_LAYER_DEC = 1069;
// FillLayerCombo fills this with 1 to the number of slices across the current view direction, so
// its length changes with the direction as well as with the grid.
inline constexpr int IDC_COMBO_GRIDLAYERS = 1074;
inline constexpr int IDC_BTN_LAYER_INC = 1070;
inline constexpr int IDC_BTN_BOTLAYER = 1119;
inline constexpr int IDC_BTN_VIEW_TOP = 1262;
inline constexpr int IDC_BTN_VIEW_FRONT = 1265;
// Entry texts are whole scale factors starting at 1, so the entry at index 4 stands for a factor
// of 5.
inline constexpr int IDC_COMBO_YSCALE = 1307;
inline constexpr int IDC_BTN_TS_BEGIN = 1094;
inline constexpr int IDC_BTN_TS_DEC = 1091;
// The entries mirror the document's m_timeSteps one for one. The list has to be refilled whenever
// that vector changes, or an index picked here would refer to another time.
inline constexpr int IDC_COMBO_TIMESTEP = 1090;
inline constexpr int IDC_BTN_TS_INC = 1092;
inline constexpr int IDC_BTN_TS_END = 1096;
inline constexpr int IDC_BTN_SHOWGRIDLINE = 1066;
inline constexpr int IDC_BTN_GRIDFILLCOLOR = 1077;
inline constexpr int IDC_BTN_GRIDCLRLEGEND = 1134;
inline constexpr int IDC_BTN_SHOWSIMWELL = 1271;
inline constexpr int IDC_BTN_SHOWSLN = 1141;
inline constexpr int IDC_BTN_SLNLEGEND = 1145;
inline constexpr int IDC_BTN_SHOWSLNWC = 1143;
inline constexpr int IDC_BTN_CONNSET = 1253;
inline constexpr int IDC_BTN_SETSOURCEFILTER = 1255;
inline constexpr int IDC_BTN_LORENZSWITCH = 1149;
inline constexpr int IDC_BTN_AUTOFIT = 1151;

// Composite, line-plot, well-profile and view commands.
inline constexpr int IDC_BTN_EXPLOT_SET = 1170;
inline constexpr int IDC_BTN_GROUPBYPARAM = 1158;
inline constexpr int IDC_BTN_GROUPBYOBJECT = 1159;
inline constexpr int IDC_BTN_GROUPBYBOTH = 1160;
inline constexpr int IDC_BTN_EXPLOT_PREVPAGE = 1167;
inline constexpr int IDC_BTN_EXPLOT_NEXTPAGE = 1168;
inline constexpr int IDC_BTN_PAGESETTING = 1174;
inline constexpr int IDC_BTN_PREVOBJ = 1163;
inline constexpr int IDC_BTN_NEXTPBJ = 1164;
// Here the previous command has the higher number (1210 against 1209), the reverse of the page and
// object pairs above. A step direction must not be derived from the difference of two ids.
inline constexpr int IDC_BTN_LINES_PREVWELL = 1210;
inline constexpr int IDC_BTN_LINES_NEXTWELL = 1209;
inline constexpr int IDC_BTN_ZOOMLOCKH = 1216;
inline constexpr int IDC_BTN_ZOOMLOCKV = 1220;
// Acts only while the active page is a well profile; on another page, or with none open, the
// handler returns without a dialog.
inline constexpr int IDC_BTN_WELLPROFILE_SETTINGS = 1230;
inline constexpr int IDC_BTN_LINES_AUTOFITWINDOW = 1213;
inline constexpr int IDC_BTN_ZOOM = 1273;
inline constexpr int IDC_BTN_UNIFY_ALLAXISV = 1222;
inline constexpr int IDC_BTN_IMG_TO_CLIP = 1224;

// Analysis commands.
inline constexpr int IDC_BTN_ANL_WELLSOL = 1098;
inline constexpr int IDC_BTN_VORDA = 1121;
inline constexpr int IDC_BTN_COMPUTE_CCN = 1258;
inline constexpr int IDC_BTN_COMPUTE_CLS = 1260;
inline constexpr int IDC_BTN_COMPUTE_OPTPARAM = 1188;
inline constexpr int IDC_BTN_COMPUTE_DISPERSITY = 1194;
inline constexpr int IDC_BTN_OPTINJECTION = 1184;

// Feature-model commands.
inline constexpr int IDC_BTN_EXTRACTFROMDATA = 1279;
inline constexpr int IDC_BTN_KQ_BUILDCONFIG = 1290;
inline constexpr int IDC_BTN_KQ_COMPUTEKQCONFIG = 1301;
inline constexpr int IDC_BTN_KQ_OPTPOINTS = 1298;
inline constexpr int IDC_BTN_BUILDMODEL = 1281;
inline constexpr int IDC_BTN_KQ_COMPUTEKQ = 1286;
inline constexpr int IDC_BTN_KQ_SHOWPOINTINFO = 1284;
inline constexpr int IDC_BTN_KQ_SHOWGRIDPOINT = 1288;
inline constexpr int IDC_BTN_KQ_SHOWSIMGRID = 1303;
inline constexpr int IDC_BTN_KQ_SHOWVORONOIGRID = 1305;
inline constexpr int IDC_BTN_KQ_SHOWGRIDVALUE = 1292;
inline constexpr int IDC_BTN_KQ_SHOWCONNVALUE = 1294;
