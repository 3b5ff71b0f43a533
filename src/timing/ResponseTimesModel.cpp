/*
 * A table model over the ResponseTimes rows. For each row it caches the summary and histogram of
 * both the first-byte and the answer-end samples, keyed by the row's changedAt stamp, so painting
 * never re-sorts samples. Changes appear only when refresh() is called. It resets on a new clear
 * count, appends new rows, recomputes only rows whose stamp moved, and signals one span.
 * setMeasure() picks which cached figures text(), data() and the sort keys read. tabSeparated()
 * copies every column before the histogram.
 */
#include "timing/ResponseTimesModel.h"

#include <QCoreApplication>
#include <QStringList>

#include "timing/ResponseTimes.h"

namespace {

// Three decimals of milliseconds: 1234 us reads "1.234".
QString milliseconds(long long us) {
  return QString::number(static_cast<double>(us) / 1000.0, 'f', 3);
}

}  // namespace

ResponseTimesModel::ResponseTimesModel(const ResponseTimes& times, QObject* parent)
    : QAbstractTableModel(parent), m_times(times) {}

void ResponseTimesModel::setMeasure(Measure measure) {
  if (measure == m_measure) return;
  m_measure = measure;
  // Only the time columns, kShortest through kHistogram, depend on the measure; the command and
  // counts stay. With no rows there is nothing to signal.
  if (!m_cache.empty()) emit dataChanged(index(0, kShortest), index(rowCount() - 1, kHistogram));
}

void ResponseTimesModel::refresh() {
  const auto& rows = m_times.rows();
  // After a clear the cache empties, so every row counts as new below.
  if (m_times.clears() != m_clears) {
    m_clears = m_times.clears();
    beginResetModel();
    m_cache.clear();
    endResetModel();
  }
  const int before = static_cast<int>(m_cache.size());
  const int after = static_cast<int>(rows.size());
  // ResponseTimes only appends rows between clears, so new rows go at the end.
  if (after > before) {
    beginInsertRows({}, before, after - 1);
    m_cache.resize(rows.size());
    endInsertRows();
  }
  int first = after;
  int last = -1;
  for (int r = 0; r < after; ++r) {
    const ResponseTimes::Row& row = rows[static_cast<std::size_t>(r)];
    Cached& cached = m_cache[static_cast<std::size_t>(r)];
    // Rows just inserted are always filled, whatever their stamp.
    if (cached.changedAt == row.changedAt && r < before) continue;
    cached.changedAt = row.changedAt;
    cached.firstByte = {row.firstByte.summary(), row.firstByte.histogram(kHistogramBins)};
    cached.answerEnd = {row.answerEnd.summary(), row.answerEnd.histogram(kHistogramBins)};
    first = std::min(first, r);
    last = r;
  }
  // One signal covers the first to the last changed row: if rows 2 and 7 changed, rows 2 to 7 are
  // signalled.
  if (last >= first) emit dataChanged(index(first, 0), index(last, kColumnCount - 1));
}

// row must be below rowCount(); data() checks this before calling.
const ResponseTimesModel::Figures& ResponseTimesModel::figures(int row) const {
  const Cached& cached = m_cache[static_cast<std::size_t>(row)];
  return m_measure == Measure::FirstByte ? cached.firstByte : cached.answerEnd;
}

int ResponseTimesModel::rowCount(const QModelIndex& parent) const {
  return parent.isValid() ? 0 : static_cast<int>(m_cache.size());
}

int ResponseTimesModel::columnCount(const QModelIndex& parent) const {
  return parent.isValid() ? 0 : kColumnCount;
}

QString ResponseTimesModel::text(int row, int column) const {
  // The command and counts come from the live row, and the times from the cache as of the last
  // refresh.
  const ResponseTimes::Row& r = m_times.rows()[static_cast<std::size_t>(row)];
  const ResponseSummary& s = figures(row).summary;
  switch (column) {
    case kCommand:
      return r.others ? QCoreApplication::translate("ResponseTimesModel", "(остальные команды)")
                      : QString::fromStdString(r.command);
    case kSent:
      return QString::number(r.sent);
    case kUnanswered:
      return QString::number(r.unanswered);
    case kShortest:
      return s.count > 0 ? milliseconds(s.shortestUs) : QString();
    case kMedian:
      return s.count > 0 ? milliseconds(s.medianUs) : QString();
    case kP90:
      return s.count > 0 ? milliseconds(s.p90Us) : QString();
    case kLongest:
      return s.count > 0 ? milliseconds(s.longestUs) : QString();
    default:
      return {};
  }
}

QVariant ResponseTimesModel::data(const QModelIndex& index, int role) const {
  // ResponseTimes may already hold rows the cache has not taken yet; only cached rows are shown.
  if (!index.isValid() || index.row() >= rowCount()) return {};
  const int row = index.row();
  const int column = index.column();
  const ResponseTimes::Row& r = m_times.rows()[static_cast<std::size_t>(row)];
  const Figures& f = figures(row);
  switch (role) {
    case Qt::DisplayRole:
      return text(row, column);
    case Qt::TextAlignmentRole:
      return column == kCommand ? QVariant() : QVariant(Qt::AlignRight | Qt::AlignVCenter);
    case kHistogramRole: {
      // The histogram goes out as a list of ints, one per bin, and only for rows with samples.
      if (column != kHistogram || f.summary.count == 0) return {};
      QVariantList counts;
      for (int c : f.histogram) counts << c;
      return counts;
    }
    case Qt::ToolTipRole:
      if (column == kHistogram && f.summary.count > 0)
        return QCoreApplication::translate("ResponseTimesModel",
                                           "Распределение времён: от %1 до %2 мс, %3 столбиков")
            .arg(milliseconds(f.summary.shortestUs), milliseconds(f.summary.longestUs))
            .arg(kHistogramBins);
      if (column == kCommand) return text(row, column);
      return {};
    case kSortRole:
      switch (column) {
        case kCommand:
          return text(row, column);
        case kSent:
          return r.sent;
        case kUnanswered:
          return r.unanswered;
        case kShortest:
          // -1 marks no samples; real times are never negative, so empty rows sort below any time.
          return f.summary.count > 0 ? f.summary.shortestUs : -1;
        case kMedian:
        // The histogram column sorts by the median.
        case kHistogram:
          return f.summary.count > 0 ? f.summary.medianUs : -1;
        case kP90:
          return f.summary.count > 0 ? f.summary.p90Us : -1;
        case kLongest:
          return f.summary.count > 0 ? f.summary.longestUs : -1;
        default:
          return {};
      }
    default:
      return {};
  }
}

QVariant ResponseTimesModel::headerData(int section, Qt::Orientation orientation, int role) const {
  if (orientation != Qt::Horizontal) return {};
  if (role == Qt::DisplayRole) {
    static const char* const kHeaders[kColumnCount] = {
        QT_TRANSLATE_NOOP("ResponseTimesModel", "Команда"),
        QT_TRANSLATE_NOOP("ResponseTimesModel", "Отправлено"),
        QT_TRANSLATE_NOOP("ResponseTimesModel", "Без ответа"),
        QT_TRANSLATE_NOOP("ResponseTimesModel", "Мин, мс"),
        QT_TRANSLATE_NOOP("ResponseTimesModel", "Медиана, мс"),
        QT_TRANSLATE_NOOP("ResponseTimesModel", "90%, мс"),
        QT_TRANSLATE_NOOP("ResponseTimesModel", "Макс, мс"),
        QT_TRANSLATE_NOOP("ResponseTimesModel", "Распределение")};
    // The arrays hold source strings marked for translation; they are translated here. section
    // indexes them directly, so it must lie in 0..kColumnCount-1.
    return QCoreApplication::translate("ResponseTimesModel", kHeaders[section]);
  }
  if (role == Qt::ToolTipRole) {
    static const char* const kTips[kColumnCount] = {
        QT_TRANSLATE_NOOP("ResponseTimesModel", "Команда, как она была набрана (с хвостом)"),
        QT_TRANSLATE_NOOP("ResponseTimesModel", "Сколько раз команда отправлена"),
        QT_TRANSLATE_NOOP("ResponseTimesModel",
                          "Сколько раз ответ не пришёл за время ожидания или до следующей команды"),
        QT_TRANSLATE_NOOP("ResponseTimesModel", "Самое короткое время ответа"),
        QT_TRANSLATE_NOOP("ResponseTimesModel", "Половина ответов пришла не позже этого времени"),
        QT_TRANSLATE_NOOP("ResponseTimesModel", "90 из 100 ответов пришли не позже этого времени"),
        QT_TRANSLATE_NOOP("ResponseTimesModel", "Самое долгое время ответа"),
        QT_TRANSLATE_NOOP("ResponseTimesModel",
                          "Гистограмма времён ответа: от самого короткого до самого долгого"),
    };
    return QCoreApplication::translate("ResponseTimesModel", kTips[section]);
  }
  return {};
}

QString ResponseTimesModel::tabSeparated(const std::vector<int>& sourceRows) const {
  QStringList lines;
  QStringList header;
  // The histogram column and those after it are left out; the histogram has no text form.
  for (int c = 0; c < kHistogram; ++c) header << headerData(c, Qt::Horizontal, Qt::DisplayRole).toString();
  lines << header.join('\t');
  for (int row : sourceRows) {
    QStringList cells;
    for (int c = 0; c < kHistogram; ++c) cells << text(row, c);
    lines << cells.join('\t');
  }
  // The trailing newline ends the last row too.
  return lines.join('\n') + '\n';
}
