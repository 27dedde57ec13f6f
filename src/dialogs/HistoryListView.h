// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

class HistoryTableModel;
class QString;
class QTableView;
class QWidget;

// A history dialog's list: whole rows chosen one at a time, one line of text each, read as a table
// with its column headers, the last column taking the room left.
QTableView* MakeHistoryList(QWidget* parent, HistoryTableModel& model, const QString& name);

// Makes row (-1: none) the list's current and only chosen row, and shows it.
void ChooseRow(QTableView& list, int row);
// The row chosen in the list, or -1.
int ChosenRow(const QTableView& list);
