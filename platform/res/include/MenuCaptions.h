// Captions of the menu popups the plug-in libraries' menus are merged into, found by these texts (the
// strings 23002-23022 hold the same bytes). The program's menus and the plug-ins' own menus use them.
#pragma once

#define KV_CAPTION_FILE "ファイル(&F)"                  // 23002
#define KV_CAPTION_HELP "ヘルプ(&H)"                    // 23005
#define KV_CAPTION_STONE "石材(&S)"                     // 23006
#define KV_CAPTION_RENDER "レンダリング(&R)"            // 23007
#define KV_CAPTION_TOOLS "ツール(&T)"                   // 23008
#define KV_CAPTION_WINDOW "ウィンドウ(&W)"              // 23009
#define KV_CAPTION_CONSOLE "コンソール(&K)"             // 23010
#define KV_CAPTION_RENDER_SIZE "画像(&I)"              // 23011
#define KV_CAPTION_ESTIMATE "積算(&E)"                  // 23013
#define KV_CAPTION_IMAGE_OUTPUT "画像出力(&G)"          // 23021
#define KV_CAPTION_IMAGE_HELP "バージョン情報(&A)..."   // 23022
