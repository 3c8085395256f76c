#pragma once

#include <string>

// The kind field of every results-tree key.
extern const std::string SIM;
// The kind field of every feature-model tree key.
extern const std::string DATA;

// The product's full name: the main window's text until a document window is active.
inline constexpr const char* kProductName = "pondix 油藏工程工作台";
// The frame title that precedes the active document's title.
inline constexpr const char* kFrameTitle = "PoolDesk";
// The base of new documents' titles ("pondix1", "pondix2", ...).
inline constexpr const char* kDocumentBaseName = "pondix";
