#pragma once
#include <string>
#include <vector>

#include "paper.h"

// Printed pages as files: a black-and-white PNG a page (its pixel density recorded, so
// that viewers and printers can show it at its size on paper), or one PDF whose pages
// have the size the pictures had on paper. Each is written beside its name first and
// then put in place, so a failed write leaves an older file as it was. False with a
// message on failure.
bool png_write(const std::string& path, const PaperRaster& page, std::string& error);
bool pdf_write(const std::string& path, const std::vector<PaperRaster>& pages, std::string& error);
