#pragma once
// The faces that stand in where a face lacks a name's letters, in this
// order, before whatever the system would pick: names typed in any script
// show whole, on the screen and in the printed documents alike.
//
// DejaVu Sans has the Latin, Greek and Cyrillic letters and the Arabic and
// Hebrew ones; WenQuanYi Micro Hei has Chinese, Japanese and Korean; Garuda
// has Thai. The set-up installs them all.

#include <QStringList>

namespace names {

QStringList standInFaces();

// The faces given, then those standing in for them.
QStringList withStandIns(QStringList faces);

} // namespace names
