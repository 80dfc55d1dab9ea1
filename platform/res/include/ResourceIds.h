// Ids of the program's resources that code and the resource library both name.
#pragma once

// Frames and document templates: title and document strings, menus, accelerator tables.
constexpr unsigned IDR_MAINFRAME = 128;
constexpr unsigned IDR_MODELTYPE = 129;
constexpr unsigned IDR_DRAWINGTYPE = 130;
constexpr unsigned IDR_PERSPECTIVETYPE = 131;
// Context menus: a toolbar's (sub-menu 0 of 7) and the main frame's list of bars (sub-menu 0 of 8).
constexpr unsigned IDR_POPUP_TOOLBAR = 7;
constexpr unsigned IDR_POPUP_BARS = 8;

// The start-up picture.
constexpr unsigned IDB_SPLASH = 12004;
// The about box's background.
constexpr unsigned IDB_ABOUT = 10630;
// The image strips of the panes and bars: the panes' images, large and small images.
constexpr unsigned IDB_PANE_IMAGES = 12005;
constexpr unsigned IDB_LARGE_IMAGES = 12001;
constexpr unsigned IDB_SMALL_IMAGES = 12008;
// The tab images of the workspace's panes.
constexpr unsigned IDB_TAB_MODEL = 10640;
constexpr unsigned IDB_TAB_HISTORY = 10102;
constexpr unsigned IDB_TAB_COLOUR = 10534;
constexpr unsigned IDB_TAB_VIEWPOINT = 10532;

// Dialog templates: the status bar.
constexpr unsigned IDD_STATUS_BAR = 1607;

// Cursors of the application's cursor kinds.
constexpr unsigned IDC_PICK = 20;
constexpr unsigned IDC_POINT = 21;
constexpr unsigned IDC_PANEL2_PICK = 22;
constexpr unsigned IDC_KEYS_PICK = 23;
constexpr unsigned IDC_VIEW_PAN = 24;
constexpr unsigned IDC_VIEW_ROTATE = 25;
constexpr unsigned IDC_VIEW_ZOOM = 26;
constexpr unsigned IDC_VIEW_ZOOM_WINDOW = 27;
constexpr unsigned IDC_RENDER_BUSY = 28;
constexpr unsigned IDC_GUIDE = 30;

// Strings.
constexpr unsigned IDP_OLE_INIT_FAILED = 100;
constexpr unsigned IDS_STARTUP_FIRST = 20450;
constexpr unsigned IDS_STARTUP_LAST = 20485;
constexpr unsigned IDS_UNDO = 20118;
constexpr unsigned IDS_REDO = 20119;
constexpr unsigned IDS_UNDO_LABEL = 20120;   // with the history step's label
constexpr unsigned IDS_REDO_LABEL = 20121;
constexpr unsigned IDS_PROMPT_READY = 20700;
constexpr unsigned IDS_PROMPT_RENDERED_PICTURE = 20712;
// The general questions of a pick: which of several elements, and whether the selection is complete.
constexpr unsigned IDS_PROMPT_CHOOSE_ELEMENT = 20815;
constexpr unsigned IDS_PROMPT_CONFIRM_SELECTION = 20831;
constexpr unsigned IDS_DEFAULT_BODY = 36300;
constexpr unsigned IDS_COMMAND_NOT_AVAILABLE = 20130;   // "%s": the command's name

// Dialog templates of the command input panels.
constexpr unsigned IDD_SKINNING_ENDS = 1005;
constexpr unsigned IDD_HISTORY_NODE = 1018;
constexpr unsigned IDD_HISTORY_TREE = 1006;
constexpr unsigned IDD_NEW_LIGHT = 1101;
// A catalogue item's name and kind: the new light's controls serve it as they stand.
constexpr unsigned IDD_CATALOG_ITEM_NAME = IDD_NEW_LIGHT;
constexpr unsigned IDD_SHADOW_SETTINGS = 1105;
constexpr unsigned IDD_RENDER_OUTPUT = 1106;
constexpr unsigned IDD_RENDER_CATALOG = 1406;
constexpr unsigned IDD_CATALOG_SAVE = 1408;
constexpr unsigned IDD_CATALOG_GROUP_NAME = 1409;
constexpr unsigned IDD_RENDER_PROGRESS = 1526;
constexpr unsigned IDD_TREE_NAME = 1532;
constexpr unsigned IDD_CATALOG_REGISTER = 1533;
constexpr unsigned IDD_ENGRAVE_TEXT = 1608;
constexpr unsigned IDD_MAINFRAME_KEYS = 1017;
constexpr unsigned IDD_ABOUT = 1011;
constexpr unsigned IDD_HELIX = 1013;
constexpr unsigned IDD_TANGENT_DISPLAY = 1008;
constexpr unsigned IDD_FRENET_DISPLAY = 1009;
constexpr unsigned IDD_CURVATURE_DISPLAY = 1012;
constexpr unsigned IDD_PRINCIPAL_DIRECTION = 1015;
constexpr unsigned IDD_NORMAL_DIRECTION = 1118;
constexpr unsigned IDD_TEXT_OUTLINE = 1097;
constexpr unsigned IDD_FRAME_SELECT = 1024;
constexpr unsigned IDD_VIEW_ROTATION = 1082;
constexpr unsigned IDD_SKIN_TRAJECTORY = 1083;
constexpr unsigned IDD_DRAFT_HEIGHT = 1093;
constexpr unsigned IDD_SWEEP_SURFACE = 1007;
constexpr unsigned IDD_WELD_SURFACES = 1065;
constexpr unsigned IDD_PROJECT_CURVE = 1110;
constexpr unsigned IDD_DIVIDE_FACE_BY_PROJECTION = 1095;
constexpr unsigned IDD_INTERSECTION_CURVE = 1085;
constexpr unsigned IDD_EXTEND_CURVE_3D = 1150;
constexpr unsigned IDD_CONVERT_LINE_ARC = 1130;
constexpr unsigned IDD_CONVERT_PLANE_QUAD = 1131;
constexpr unsigned IDD_VIEW_SECTION = 1541;
constexpr unsigned IDD_CATALOG_PLACEMENT = 1569;
constexpr unsigned IDD_REVOLVE_PARAMS = 1026;
constexpr unsigned IDD_RESULT_TEXT = 1029;
constexpr unsigned IDD_PAGE_COORD = 1030;
constexpr unsigned IDD_PAGE_RADIUS = 1031;
constexpr unsigned IDD_PAGE_DIVNUM = 1032;
constexpr unsigned IDD_PAGE_MODE = 1033;
constexpr unsigned IDD_PAGE_CHECK = 1034;
constexpr unsigned IDD_MAINFRAME_PANEL2 = 1046;
constexpr unsigned IDD_INPUT_VALUE = 1047;
constexpr unsigned IDD_INPUT_RADIUS = 1049;
constexpr unsigned IDD_INPUT_ANGLE = 1050;
constexpr unsigned IDD_BLOCK = 1051;
constexpr unsigned IDD_SPHERE = 1052;
constexpr unsigned IDD_CYLINDER = 1053;
constexpr unsigned IDD_PRISM = 1054;
constexpr unsigned IDD_CONE1 = 1055;
constexpr unsigned IDD_CONE3 = 1056;
constexpr unsigned IDD_PYRAMID1 = 1057;
constexpr unsigned IDD_PYRAMID3 = 1058;
constexpr unsigned IDD_TUBE = 1059;
constexpr unsigned IDD_TORUS = 1060;
constexpr unsigned IDD_POLYHEDRON = 1061;
constexpr unsigned IDD_SPRING = 1062;
constexpr unsigned IDD_OFFSET_CURVE = 1063;
constexpr unsigned IDD_PROGRESS = 1068;
constexpr unsigned IDD_DIV_PLANE_PAGE = 1072;
constexpr unsigned IDD_DIV_LOOP_MODE_PAGE = 1074;
constexpr unsigned IDD_EDGE_ROUND = 1069;
constexpr unsigned IDD_ROUND_LAW = 1137;
constexpr unsigned IDD_SHELLING = 1080;
constexpr unsigned IDD_GLUE_OPTION = 1084;
constexpr unsigned IDD_RIB = 1088;
constexpr unsigned IDD_BOSS = 1089;
constexpr unsigned IDD_HOLLOW_ROUND = 1511;
constexpr unsigned IDD_HOLLOW = 1148;
constexpr unsigned IDD_HOLLOW_RADIUS = 1567;
constexpr unsigned IDD_HOLLOW2 = 1571;
constexpr unsigned IDD_HOLLOW3 = 1572;
constexpr unsigned IDD_HOLLOW_RADIUS2 = 1573;
constexpr unsigned IDD_HOLLOW4 = 1574;
constexpr unsigned IDD_HOLE = 1090;
constexpr unsigned IDD_FACE_HOLE = 1094;
constexpr unsigned IDD_DIRECTION_VECTOR = 1096;
constexpr unsigned IDD_PAGE_MODE4 = 1123;
constexpr unsigned IDD_THICKEN_DIRECTION = 1127;
constexpr unsigned IDD_SELECT_LAYER = 1132;
constexpr unsigned IDD_DIMENSION_NOTE = 1134;
constexpr unsigned IDD_DIMENSION_EDIT = 1135;
constexpr unsigned IDD_BLOCK_TWO_POINTS = 1144;
constexpr unsigned IDD_VERTEX_ROUND = 1147;
constexpr unsigned IDD_REVOLVE_PROFILE = 1354;
constexpr unsigned IDD_GLUE_MIRROR = 1371;
constexpr unsigned IDD_MOVE_ROTATE = 1025;
constexpr unsigned IDD_MOVE_ROTATE_DRAG = 1372;
constexpr unsigned IDD_RECT_ARRAY = 1369;
constexpr unsigned IDD_ROT_ARRAY = 1370;
constexpr unsigned IDD_SCALE = 1114;
constexpr unsigned IDD_COPY_ARRAY = 1021;
constexpr unsigned IDD_COPY_MOVE_PARAMS = 1023;
constexpr unsigned IDD_POSITION_BY_PLANES = 1510;
constexpr unsigned IDD_FRAME_ROTATE = 1003;
constexpr unsigned IDD_COPY_ALONG_PATH = 1552;
constexpr unsigned IDD_TYPE_CONVERT_CURVE = 1128;
constexpr unsigned IDD_TYPE_CONVERT_FACE = 1129;
constexpr unsigned IDD_DIV_BODY_MODE_PAGE = 1073;
constexpr unsigned IDD_DIV_EDGE_MODE_PAGE = 1075;
constexpr unsigned IDD_HOLE_TABLE = 1373;
constexpr unsigned IDD_LINE_ROUND_OPTIONS = 1501;
constexpr unsigned IDD_RENAME = 1512;
constexpr unsigned IDD_THICKEN_PROFILE = 1506;
constexpr unsigned IDD_MAINFRAME_PANEL = 1514;
constexpr unsigned IDD_THICKEN_FACE = 1525;
constexpr unsigned IDD_BODY_CREATE1 = 1515;
constexpr unsigned IDD_BODY_CREATE2 = 1516;
constexpr unsigned IDD_STONE_ATTRIBUTE = 1518;
constexpr unsigned IDD_CUT_VOLUME = 1534;
constexpr unsigned IDD_PART_PUT3 = 1549;
constexpr unsigned IDD_PART_PLACE_OPTIONS = 1550;
constexpr unsigned IDD_NEW_DOCUMENT_CHOICE = 1551;
constexpr unsigned IDD_DEFORM_PART = 1605;
constexpr unsigned IDD_VARIABLE_PART = 1606;
constexpr unsigned IDD_LOOP_NET = 1010;
constexpr unsigned IDD_PRINT_SETTINGS = 1107;
constexpr unsigned IDD_VIEW_MODE_DETAIL = 1113;
constexpr unsigned IDD_SASH_FEATURE = 1587;
constexpr unsigned IDD_SAVE_IMAGE_OPTIONS = 1610;

// Bitmaps of the panels: the navigation pad's buttons (released and pressed side by side) and the
// layer list's state images (shown and locked, shown, hidden and locked, hidden; 36 pixels each).
constexpr unsigned IDB_PAD_FIRST = 10550;
constexpr unsigned IDB_PAD_LAST = 10561;
constexpr unsigned IDB_LAYER_STATES = 12002;
// The picture the file dialogs show where a file has no preview.
constexpr unsigned IDB_NO_PREVIEW = 12006;
// The pattern laid over a material preview that is out of date, and the render progress dialog's abort
// button, released and pressed.
constexpr unsigned IDB_RENDER_OUT_OF_DATE = 12003;
constexpr unsigned IDB_RENDER_ABORT = 12060;
constexpr unsigned IDB_RENDER_ABORT_PRESSED = 12061;
// The skin-trajectory panel's three buttons (one shell, sections along a trajectory, two shells), each
// released and pressed.
constexpr unsigned IDB_SKIN_ONE_SHELL = 10678;
constexpr unsigned IDB_SKIN_ONE_SHELL_PRESSED = 10679;
constexpr unsigned IDB_SKIN_TRAJECTORY = 10680;
constexpr unsigned IDB_SKIN_TRAJECTORY_PRESSED = 10681;
constexpr unsigned IDB_SKIN_TWO_SHELLS = 10682;
constexpr unsigned IDB_SKIN_TWO_SHELLS_PRESSED = 10683;
