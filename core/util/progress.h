// The progress display of long operations, through the installed factory.
#pragma once

#include <util/iprogress.h>

#include <QString>

#include <functional>
#include <memory>

/// Makes a progress display with `comment` and `count` steps, not shown yet.
using TProgressFactory = std::function<std::unique_ptr<IProgress>(const QString &comment, int count)>;

/// Makes `factory` the source of every progress display; returns the
/// previous one. An empty factory brings back the silent default.
TProgressFactory InstallProgressFactory(TProgressFactory factory);

/// A progress display of the installed factory.
std::unique_ptr<IProgress> GetWaitForm(const QString &comment, int count);
