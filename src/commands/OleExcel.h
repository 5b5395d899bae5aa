// Excel's automation members on an application object that is already there: what
// OleExcelOlustur uses once "Excel.Application" has started, and what tests give a recording
// stand-in for the automation object.
#pragma once
#include <oaidl.h>

#include <memory>

#include "commands/ExcelUstAltBilgi.h"

// Holds its own reference to application (the caller keeps its one) and releases every reference it
// took when it is freed; without Quit, a failed step is followed there by Close without saving on
// the open workbook and by Quit on the application.
std::unique_ptr<ExcelUygulamasi> OleExcelBagla(IDispatch *application);
