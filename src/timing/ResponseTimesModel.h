#pragma once
// ResponseTimesModel: the rows of ResponseTimes as a table: the command,
// how often it went out, how often it got no answer, then the shortest,
// median, 90th-percentile and longest time in milliseconds to the first byte
// or to the end of the answer (setMeasure), and a histogram of those times.
// Each column sorts by its value (kSortRole), the histogram by the median;
// the histogram's counts are under kHistogramRole. refresh() takes up the
// rows that changed since the last one (their figures are worked out
// again, the others kept), so a view keeps its selection and its order.

#include <QAbstractTableModel>
#include <QString>
#include <cstdint>
#include <vector>

#include "timing/ResponseSamples.h"

class ResponseTimes;

class ResponseTimesModel : public QAbstractTableModel {
  Q_OBJECT
 public:
  enum Column { kCommand, kSent, kUnanswered, kShortest, kMedian, kP90, kLongest, kHistogram, kColumnCount };
  enum class Measure { FirstByte, AnswerEnd };
  static constexpr int kSortRole = Qt::UserRole;
  static constexpr int kHistogramRole = Qt::UserRole + 1;
  static constexpr int kHistogramBins = 16;

  ResponseTimesModel(const ResponseTimes& times, QObject* parent);

  void setMeasure(Measure measure);
  Measure measure() const { return m_measure; }
  // Takes up the rows that changed; after the times were cleared, all.
  void refresh();

  // The rows `sourceRows` as tab-separated lines under a line of headers,
  // the times as the table shows them (the histogram left out).
  QString tabSeparated(const std::vector<int>& sourceRows) const;

  int rowCount(const QModelIndex& parent = {}) const override;
  int columnCount(const QModelIndex& parent = {}) const override;
  QVariant data(const QModelIndex& index, int role) const override;
  QVariant headerData(int section, Qt::Orientation orientation, int role) const override;

 private:
  struct Figures {
    ResponseSummary summary;
    std::vector<int> histogram;
  };
  struct Cached {
    std::uint64_t changedAt = 0;
    Figures firstByte;
    Figures answerEnd;
  };
  const Figures& figures(int row) const;
  QString text(int row, int column) const;

  const ResponseTimes& m_times;
  Measure m_measure = Measure::FirstByte;
  std::vector<Cached> m_cache;
  std::uint64_t m_clears = 0;
};
