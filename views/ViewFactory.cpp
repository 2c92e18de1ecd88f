#include "ViewFactory.h"

#include "BaseView.h"

#include <QLabel>
#include <QVBoxLayout>

namespace {
// Placeholder until the question views exist.
class StemOnlyView : public BaseView
{
public:
    explicit StemOnlyView(QWidget* parent) : BaseView(parent), m_label(new QLabel(this))
    {
        auto* layout = new QVBoxLayout(this);
        m_label->setWordWrap(true);
        layout->addWidget(m_label);
    }
    void setQuestion(Question question) override { m_label->setText(question.stem); }
    QString getAnswer() override { return QString(); }

private:
    QLabel* m_label;
};
} // namespace

bool hasQuestionView(const QString& typeCode)
{
    if (typeCode.startsWith(QLatin1Char('V')))
        return typeCode.size() >= 2 && typeCode[1] >= QLatin1Char('1') && typeCode[1] <= QLatin1Char('7');
    if (typeCode.startsWith(QLatin1Char('M')))
        return typeCode.size() >= 2 && typeCode[1] >= QLatin1Char('1') && typeCode[1] <= QLatin1Char('4');
    return true;
}

BaseView* createQuestionView(const QString& typeCode, QWidget* parent)
{
    Q_UNUSED(typeCode)
    return new StemOnlyView(parent);
}
