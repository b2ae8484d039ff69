#pragma once

#include <QWebEngineDownloadRequest>

// Why a download stopped, in words for the user.
QString interruptionCause(QWebEngineDownloadRequest::DownloadInterruptReason reason);
