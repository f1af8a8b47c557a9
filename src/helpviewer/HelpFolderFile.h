// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Тавремин

// What the help viewer may read: the help file and the files in its own
// folder, nothing else. A crafted help file names other files, devices or
// network addresses in its links and pictures; these are refused before any
// byte is read, and every read stops at a size limit, so that neither
// /etc/passwd nor /dev/zero can reach the viewer's window or fill its memory.
#pragma once

#include <QByteArray>
#include <QString>
#include <optional>

class QUrl;

// A help page or picture is a few hundred kilobytes; 16 MiB leaves ample room
// and still keeps a crafted file from filling memory.
constexpr qint64 kMaxHelpFileBytes = qint64{16} * 1024 * 1024;

// What a path names, told by its status alone: nothing is opened, so a
// named pipe with no writer cannot keep the caller waiting. Links are followed.
enum class FileKind { Missing, Regular, Folder, Pipe, Socket, Device, Other };
FileKind KindOfFile(const QString& path);

// The help file's folder with every link in it resolved, the one folder whose
// files the viewer reads; empty when the file does not exist.
QString HelpFolderOf(const QString& helpFilePath);

// The canonical path of the regular file that `url` names inside `folder` (a
// folder as HelpFolderOf gives it, or one of its subfolders), or empty: for
// every other scheme, a file on another host, a query, a path that leads out
// of the folder by ".." or by a link, and anything that is not a regular file.
//   HelpFolderFilePath("/opt/help", file:///opt/help/a.png) -> "/opt/help/a.png"
//   HelpFolderFilePath("/opt/help", file:///etc/passwd)     -> ""
//   HelpFolderFilePath("/opt/help", http://host/a.png)      -> ""
QString HelpFolderFilePath(const QString& folder, const QUrl& url);

// The whole content of the regular file at `path`, or nothing when it is not
// a regular file (checked on the opened file, so a link swapped in after the
// check cannot lead to a device or a pipe), cannot be read or holds more than
// `maxBytes`. Never waits on a pipe or a device.
std::optional<QByteArray> ReadRegularFile(const QString& path, qint64 maxBytes);
