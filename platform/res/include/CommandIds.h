// Named ids of the program's commands, one name an id, in the blocks of the command table. The
// framework's own commands (57600 to 57670: files, undo and redo, windows, about, exit, help) keep the
// framework's names from AfxRes.h. Ids named ID_2D_ are the drawing document's commands; ids named
// ID_CONTEXT_ are the running command's context-menu items, which have no row of their own in the
// command table. Every id here has its row in the command table or its place in the context-menu table.
#pragma once

#include "AfxRes.h"

// 30000 to 30089: file and application commands, imports and exports.
constexpr unsigned ID_FILE_NEW_DRAWING = 30001;
constexpr unsigned ID_FILE_OPEN_DRAWING = 30011;
constexpr unsigned ID_FILE_OPERATION_1 = 30030;
constexpr unsigned ID_FILE_OPERATION_2 = 30031;
constexpr unsigned ID_FILE_PROJECT_INFO = 30040;
constexpr unsigned ID_FILE_EXPORT_DRAWING = 30050;
constexpr unsigned ID_FILE_EXPORT_DXF = 30053;
constexpr unsigned ID_FILE_EXPORT_VRML = 30054;
constexpr unsigned ID_FILE_EXPORT_PNG = 30066;
constexpr unsigned ID_FILE_IMPORT_DXF = 30083;

// 31000 to 31105: edit and transform, pick modes, measurement.
constexpr unsigned ID_EDIT_HISTORY_WINDOW = 31000;
constexpr unsigned ID_EDIT_MODIFY_DIMENSION = 31001;
constexpr unsigned ID_EDIT_DROP_ON_LAYER = 31002;
constexpr unsigned ID_EDIT_MOVE = 31010;
constexpr unsigned ID_EDIT_REPEATED_COPY = 31013;
constexpr unsigned ID_EDIT_DIVIDE = 31022;
constexpr unsigned ID_PICK_BODY = 31041;
constexpr unsigned ID_PICK_SHELL = 31042;
constexpr unsigned ID_PICK_FACE = 31043;
constexpr unsigned ID_PICK_EDGE = 31044;
constexpr unsigned ID_PICK_GUIDE = 31047;
constexpr unsigned ID_EDIT_DIVIDE_SHELL = 31048;
constexpr unsigned ID_MEASURE_CENTRE_OF_GRAVITY = 31101;
constexpr unsigned ID_MEASURE_DISTANCE = 31103;

// 32100 to 32211: wires and curves.
constexpr unsigned ID_WIRE_LINE = 32101;
constexpr unsigned ID_WIRE_AXIS_POLYLINE = 32103;
constexpr unsigned ID_WIRE_ARC_CENTRE_ANGLE = 32109;
constexpr unsigned ID_WIRE_ARC_ENDS_RADIUS = 32112;
constexpr unsigned ID_WIRE_ARC_THREE_POINTS = 32113;
constexpr unsigned ID_WIRE_LIMIT_AXIS = 32119;
constexpr unsigned ID_WIRE_RECTANGLE = 32123;
constexpr unsigned ID_WIRE_RECTANGLE_CENTRE = 32124;
constexpr unsigned ID_WIRE_CIRCUMSCRIBED_POLYGON = 32126;

// 32301 to 32454: profile solids and surfaces.
constexpr unsigned ID_SOLID_EXTRUDE = 32301;
constexpr unsigned ID_HELICAL_PROJECTION = 32442;

// 32501 to 32728: primitives, booleans, rounds and hollows, parts placement.
constexpr unsigned ID_SOLID_BOX = 32501;
constexpr unsigned ID_SOLID_CYLINDER = 32504;
constexpr unsigned ID_BOOLEAN_UNION = 32600;
constexpr unsigned ID_BOOLEAN_DIFFERENCE = 32601;
constexpr unsigned ID_REMOVE_SELF_INTERSECTION = 32603;
constexpr unsigned ID_ROUND_EDGES = 32700;
constexpr unsigned ID_CHAMFER_EDGES = 32701;
constexpr unsigned ID_HOLLOW_ANGLED = 32707;
constexpr unsigned ID_STONE_SOIL = 32713;
constexpr unsigned ID_PART_OUTLINE = 32720;
constexpr unsigned ID_PART_PLACE_ROTATE = 32721;
constexpr unsigned ID_PART_MODIFY = 32723;
constexpr unsigned ID_STONE_SOIL_2 = 32725;
constexpr unsigned ID_HOLLOW_TWO_ARCS = 32727;

// 32800 to 32912: part files, holes, ribs, shelling.
constexpr unsigned ID_PART_INSERT_VARIABLE = 32800;
constexpr unsigned ID_PART_SAVE_VARIABLE = 32801;
constexpr unsigned ID_PART_INSERT_FIXED = 32810;
constexpr unsigned ID_PART_REGISTER_FIXED = 32811;
constexpr unsigned ID_FEATURE_HOLE = 32900;
constexpr unsigned ID_FEATURE_BOSS = 32902;
constexpr unsigned ID_HOLLOW_STEPPED = 32908;
constexpr unsigned ID_HOLLOW_BOTH_SIDES_RADIUS = 32909;
constexpr unsigned ID_HOLLOW_FLAT = 32910;
constexpr unsigned ID_HOLLOW_ONE_SIDE_RADIUS = 32912;

// 33101 to 33223: curve edits, face operations, edge trimming.
constexpr unsigned ID_FACE_MOVE = 33200;

// 35000 to 35071: view commands and 3D dimensions.
constexpr unsigned ID_VIEW_FIT_ALL = 35013;
constexpr unsigned ID_VIEW_WIREFRAME = 35030;
constexpr unsigned ID_VIEW_SHADED = 35032;
constexpr unsigned ID_VIEW_PLAN = 35041;
constexpr unsigned ID_DIMENSION_LENGTH = 35050;
constexpr unsigned ID_DIMENSION_ALONG_AXIS = 35051;
constexpr unsigned ID_DIMENSION_RADIUS = 35054;
constexpr unsigned ID_VIEW_SHADED_WITH_EDGES = 35070;

// 36000 to 36011: property sheets and system options.
constexpr unsigned ID_OPTIONS_CAMERA = 36002;
constexpr unsigned ID_OPTIONS_GRID = 36005;
constexpr unsigned ID_OPTIONS_CUSTOMIZE_TOOLBARS = 36006;
constexpr unsigned ID_OPTIONS_SYSTEM_ENVIRONMENT = 36009;

// 36104 to 36112: work frames and the underlay.
constexpr unsigned ID_UNDERLAY_LOAD = 36109;
constexpr unsigned ID_UNDERLAY_DELETE = 36110;

// 36300 to 36351: bodies, topology and geometry checks.
constexpr unsigned ID_GROUP_DEFINE = 36300;
constexpr unsigned ID_GROUP_SELECT = 36301;
constexpr unsigned ID_GROUP_DELETE = 36302;
constexpr unsigned ID_CHECK_TOPOLOGY = 36350;

// 36911 to 36919: context-menu commands.
constexpr unsigned ID_SHOW_ALL = 36912;
constexpr unsigned ID_PROPERTIES = 36919;

// 37000 to 37052: stone materials, catalogue and tree placement, render items; the colour
// perspective's picture tools.
constexpr unsigned ID_RENDER = 37004;
constexpr unsigned ID_PERSPECTIVE_ADD_FRAME = 37021;
constexpr unsigned ID_TEXT_ENGRAVING = 37033;
constexpr unsigned ID_PERSPECTIVE_ADD_SCENERY = 37035;

// 37300 to 37327: stone numbering, parts lists, joints, templates.
constexpr unsigned ID_STONE_NUMBER = 37300;
constexpr unsigned ID_STONE_ESTIMATE = 37302;
constexpr unsigned ID_STONE_PRESENTATION_DRAWING = 37304;
constexpr unsigned ID_STONE_PARTS_DRAWING = 37306;
constexpr unsigned ID_STONE_PARTS_LIST_EDIT = 37307;
constexpr unsigned ID_STONE_JOINT = 37308;
constexpr unsigned ID_STONE_SHELL_JOINT = 37309;
constexpr unsigned ID_STONE_FORM = 37311;
constexpr unsigned ID_STONE_RENUMBER = 37312;
constexpr unsigned ID_STONE_VOLUME = 37325;
constexpr unsigned ID_STONE_TEMPLATE_EDIT = 37327;

// 37501 to 37660: the drawing document's commands: view and settings (37501 to 37560, which run over the
// running command), then drafting, editing, annotation and the draw-mode bar's boxes.
constexpr unsigned ID_2D_DRAWING_INFO = 37501;
constexpr unsigned ID_2D_ZOOM_WINDOW = 37502;
constexpr unsigned ID_2D_ZOOM_OUT = 37507;
constexpr unsigned ID_2D_PAN = 37508;
constexpr unsigned ID_2D_EXTENTS = 37509;
constexpr unsigned ID_2D_DRAW_SETTINGS = 37521;
constexpr unsigned ID_2D_DIMENSION_SETTINGS = 37522;
constexpr unsigned ID_2D_DISPLAY_SETTINGS = 37524;
constexpr unsigned ID_2D_LAYER_SETTINGS = 37552;
constexpr unsigned ID_2D_BALLOON_SETTINGS = 37554;
constexpr unsigned ID_2D_LINE = 37561;
constexpr unsigned ID_2D_CIRCLE = 37563;
constexpr unsigned ID_2D_HATCH_BY_POINTS = 37583;
constexpr unsigned ID_2D_UNDO = 37584;
constexpr unsigned ID_2D_REDO = 37585;
constexpr unsigned ID_2D_MOVE = 37587;
constexpr unsigned ID_2D_COPY = 37588;
constexpr unsigned ID_2D_ERASE = 37589;
constexpr unsigned ID_2D_TRIM = 37593;
constexpr unsigned ID_2D_DISTANCE = 37603;
constexpr unsigned ID_2D_VIEW_PLAN = 37604;
constexpr unsigned ID_2D_VIEW_FRONT = 37605;
constexpr unsigned ID_2D_VIEW_LEFT = 37606;
constexpr unsigned ID_2D_VIEW_BACK = 37607;
constexpr unsigned ID_2D_VIEW_BOTTOM = 37608;
constexpr unsigned ID_2D_VIEW_RIGHT = 37609;
constexpr unsigned ID_2D_VIEW_ISOMETRIC = 37610;
constexpr unsigned ID_2D_VIEW_SECTION = 37611;
constexpr unsigned ID_2D_VIEW_SET = 37612;
constexpr unsigned ID_2D_LAYER_BOX = 37614;
constexpr unsigned ID_2D_LAYER_NAME = 37615;
constexpr unsigned ID_2D_PEN_WIDTH_BOX = 37616;
constexpr unsigned ID_2D_PEN_TYPE_BOX = 37617;
constexpr unsigned ID_2D_ELLIPSE = 37618;
constexpr unsigned ID_2D_RECTANGLE = 37631;
constexpr unsigned ID_2D_AXIS_PARALLEL_POLYLINE = 37632;
constexpr unsigned ID_2D_COORDINATE_LEADER = 37633;
constexpr unsigned ID_2D_COMBINED_DIMENSION = 37648;
constexpr unsigned ID_2D_PRINT = 37650;
constexpr unsigned ID_2D_HATCH_BY_REGION = 37660;

// 39003 to 39004: screen capture, polygon count.
constexpr unsigned ID_SCREEN_CAPTURE = 39003;

// 39300 to 39319: the running command's context-menu items.
constexpr unsigned ID_CONTEXT_CONFIRM = 39300;
constexpr unsigned ID_CONTEXT_EXECUTE = 39301;
constexpr unsigned ID_CONTEXT_PARAMETERS = 39302;   // opens the running command's panel
constexpr unsigned ID_CONTEXT_END_COMMAND = 39305;
constexpr unsigned ID_CONTEXT_PICK_ONE_BY_ONE = 39312;
constexpr unsigned ID_CONTEXT_PICK_BY_WINDOW = 39313;

// 39400 to 39527: pick options and pick filters.
constexpr unsigned ID_PICK_EDGE_SEQUENCE = 39403;
constexpr unsigned ID_SNAP_GRID = 39505;
