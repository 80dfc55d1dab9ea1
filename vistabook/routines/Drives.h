// Drives as the image picker lists them: the mounted volumes by their roots, the drive of a path (the
// one with the longest root that begins it) and the state of a drive as a message.
#pragma once

#include "AfxString.h"

#include <vector>

// The roots of the mounted volumes of the machine ("/", "/home/", "/media/usb/"...), each ending in
// "/", in name order.
std::vector<CString> ListDrives();
// The root among the drives that begins the path; "/" when none does.
CString DriveOfPath(const CString& path, const std::vector<CString>& drives);
// Empty when the drive can be used; "ドライブが存在しません。" when its root is missing,
// "ドライブの準備が出来ていません。" when it cannot be read, "ドライブの状態を取得できません。" when its state
// cannot be read.
CString GetDriveStatusText(const CString& root);
// The folder's sub-folders (visible ones), in name order.
std::vector<CString> ListSubFolders(const CString& folder);
