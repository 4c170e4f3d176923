#include "forms/base/C_Global_Form5.h"

#include "forms/base/C_Global_Form.h"
#include "platform/ui/Buttons.h"
#include "platform/ui/ComCtrls.h"
#include "platform/ui/ExtCtrls.h"

namespace kaldo {

using namespace vcl;
using namespace Qt::StringLiterals;

QString IconeDaAcao(const QString& nome, const QString& caption) {
    // First match wins: "Desfazer" before "Faz", "Visualiza" before "Imprime".
    static const struct {
        const char* palavra;
        const char* icone;
    } acoes[] = {
        {"sair", "application-exit"},       {"fechar", "window-close"},       {"cancel", "process-stop"},
        {"grava", "document-save"},         {"salva", "document-save"},       {"novo", "document-new"},
        {"altera", "document-edit"},        {"modifica", "document-edit"},    {"exclui", "edit-delete"},
        {"localiza", "edit-find"},          {"pesquisa", "system-search"},    {"filtr", "edit-find-replace"},
        {"visualiza", "document-print-preview"}, {"imprime", "document-print"}, {"print", "document-print"},
        {"exporta", "document-save-as"},    {"envia", "mail-send"},           {"confirma", "object-select"},
        {"ok", "object-select"},            {"libera", "object-select"},      {"detalhe", "document-properties"},
        {"grafico", "view-grid"},           {"gráfico", "view-grid"},
    };
    QString texto = caption;
    texto.remove(u'&');
    for (const QString& s : {nome.toLower(), texto.toLower()})
        for (const auto& a : acoes)
            if (s.contains(QString::fromUtf8(a.palavra))) return QString::fromLatin1(a.icone);
    return QString();
}

TSpeedButton* NovoBotaoToolBar5(TForm* form, TToolBar* toolBar, const QString& nome, const QString& caption,
                                const QString& hint, int largura) {
    TSpeedButton* b = NovoBotaoToolBar(form, toolBar, nome, caption, hint, largura);
    b->SetLayout(blGlyphTop);
    if (const QString icone = IconeDaAcao(nome, caption); !icone.isEmpty()) b->Glyph()->LoadFromTheme(icone);
    return b;
}

TF_Global_Form5::TF_Global_Form5(TComponent* owner) : TForm(owner) {
    SetName(QStringLiteral("F_Global_Form5"));
    AparenciaFormGlobal(this);
    Font()->SetColor(clWhite);
    MontaMolduraToolBar(this, Panel_ToolBar, Bevel_Panel, Panel_TopToolBar, ToolBar1);

    Panel_Separator_1 = Make<TPanel>(this, ToolBar1, u"Panel_Separator_1"_s, {0, 0, 1, ToolBar1->ButtonHeight()});
    Panel_Separator_1->SetBevelOuter(bvNone);
    Panel_Separator_1->SetParentColor(false);
    Panel_Separator_1->SetColor(clWhite);
}

} // namespace kaldo
