#include "CameraView.h"

IMPLEMENT_DYNCREATE(CCameraView, CListViewEx)
