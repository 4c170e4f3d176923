/*
 * Shows an exception to the user in a borderless window, in words looked up in the database.
 * Translate is the entry point: an on-line accounting error goes to TrataInconsistenciaContabil
 * and its own window, and any other text is translated by a server function and shown here
 * modally. The raw text is kept in sMensagemTecnica, so that the popup menu can copy both versions
 * to the clipboard. Each statement runs on a short-lived query of its own on "Data_Base".
 */
#include "library/U_Erro.h"

#include "library/U_ProcessarContabilizacaoInconsistencia.h"
#include "platform/db/db.h"
#include "platform/ui/Buttons.h"
#include "platform/ui/ExtCtrls.h"
#include "platform/ui/Menus.h"
#include "platform/ui/StdCtrls.h"
#include "platform/ui/UiSeam.h"

#include <QLabel>
#include <QLinearGradient>
#include <QPainter>
#include <QPixmap>

#include <memory>

namespace kaldo {

using namespace vcl;

TF_Erro* F_Erro = nullptr;

namespace {

const QString kDataBase = QStringLiteral("Data_Base");

// The caller owns the query, which is freed at the end of its scope even when the statement
// throws.
std::unique_ptr<TQuery> NovaConsulta(const QString& banco) {
    auto q = std::make_unique<TQuery>();
    q->SetDatabaseName(banco);
    return q;
}

// Runs a statement for its effect alone: whatever a SELECT of a function returns is not read.
// Errors pass to the caller.
void ExecutaBloco(const QString& sql) {
    auto q = NovaConsulta(kDataBase);
    q->SQL().Add(sql);
    q->ExecSQL();
}

// The window's background: white with a navy frame and a soft band on the
// left under the icon.
QPixmap DesenhoFundo(int w, int h) {
    QPixmap p(w, h);
    p.fill(Qt::white);
    QPainter g(&p);
    QLinearGradient faixa(0, 0, 150, 0);
    // The gradient ends at x = 150, exactly where the filled rectangle ends, so the band fades
    // into the white without an edge. The frame is drawn later and so lies on top of it.
    faixa.setColorAt(0, QColor(0xD6, 0xE0, 0xF0));
    faixa.setColorAt(1, Qt::white);
    g.fillRect(QRect(0, 0, 150, h), faixa);
    g.fillRect(QRect(0, 0, w, 6), QColor(0x00, 0x00, 0x80));
    g.setPen(QPen(QColor(0x00, 0x00, 0x80), 2));
    // The pen is 2 wide and centred on the rectangle, hence the inset of 1: at a width of 479 the
    // right side is centred on 478 and stays inside the pixmap.
    g.drawRect(QRect(1, 1, w - 2, h - 2));
    g.setPen(QPen(QColor(0xB0, 0xB8, 0xD0), 1));
    g.drawLine(159, 160, w - 15, 160);
    return p;
}

// The icon: a red disc with a white cross.
QPixmap DesenhoIcone(int w, int h) {
    QPixmap p(w, h);
    p.fill(Qt::transparent);
    QPainter g(&p);
    g.setRenderHint(QPainter::Antialiasing);
    // The 6 pixels leave room for the outline. For 53 by 57 the diameter is 47 and the disc starts
    // at (3, 5).
    const int d = qMin(w, h) - 6;
    const QRectF disco((w - d) / 2.0, (h - d) / 2.0, d, d);
    g.setPen(QPen(QColor(0x80, 0x10, 0x10), 2));
    g.setBrush(QColor(0xD0, 0x20, 0x20));
    g.drawEllipse(disco);
    g.setPen(QPen(Qt::white, 5, Qt::SolidLine, Qt::RoundCap));
    // Insets the cross from the corners of the disc's bounding square. With a diameter of 47 it is
    // 13.16, so the arms run from x = 16.16 to 36.84, inside the circle.
    const double m = d * 0.28;
    g.drawLine(disco.topLeft() + QPointF(m, m), disco.bottomRight() - QPointF(m, m));
    g.drawLine(disco.topRight() + QPointF(-m, m), disco.bottomLeft() + QPointF(m, -m));
    return p;
}

void Desenha(TImage* imagem, const QPixmap& desenho) {
    // When the image's widget is not a QLabel, nothing is drawn and no error is raised.
    if (auto* l = qobject_cast<QLabel*>(imagem->Widget())) l->setPixmap(desenho);
}

} // namespace

TF_Erro::TF_Erro(TComponent* owner) : TForm(owner) {
    SetName(QStringLiteral("F_Erro"));
    SetBorderStyle(bsNone);
    SetCaption(QStringLiteral("Mensagem"));
    SetColor(clWhite);
    SetClientWidth(479);
    SetClientHeight(208);
    SetPosition(poScreenCenter);

    Image1 = new TImage(this);
    Image1->SetName(QStringLiteral("Image1"));
    Image1->SetParent(this);
    Image1->SetAlign(alClient);
    Image1->SetStretch(true);
    // The drawing is made for the client size set above; change both together. As the window has
    // no border of its own, the painted frame is its only outline.
    Desenha(Image1, DesenhoFundo(479, 208));

    SpeedButton1 = new TSpeedButton(this);
    SpeedButton1->SetName(QStringLiteral("SpeedButton1"));
    SpeedButton1->SetParent(this);
    SpeedButton1->SetBounds(270, 169, 100, 25);
    SpeedButton1->SetCaption(QStringLiteral("&OK"));
    SpeedButton1->SetFlat(true);
    SpeedButton1->SetParentFont(false);
    SpeedButton1->Font()->SetColor(clNavy);
    SpeedButton1->Font()->SetStyle(TFontStyles() << fsBold);
    if (QWidget* w = SpeedButton1->Widget()) w->setCursor(Qt::PointingHandCursor);
    SpeedButton1->OnClick = Method(this, &TF_Erro::SpeedButton1Click);

    Image2 = new TImage(this);
    Image2->SetName(QStringLiteral("Image2"));
    Image2->SetParent(this);
    Image2->SetBounds(164, 14, 53, 57);
    Desenha(Image2, DesenhoIcone(53, 57));

    // Built before Memo1, which takes the menu as its popup.
    PopupMenu1 = new TPopupMenu(this);
    PopupMenu1->SetName(QStringLiteral("PopupMenu1"));
    Copiarinformaestcnicas1 = new TMenuItem(this);
    Copiarinformaestcnicas1->SetName(QStringLiteral("Copiarinformaestcnicas1"));
    Copiarinformaestcnicas1->SetCaption(QStringLiteral("Copiar informações técnicas"));
    Copiarinformaestcnicas1->OnClick = Method(this, &TF_Erro::Copiarinformaestcnicas1Click);
    PopupMenu1->Items()->Add(Copiarinformaestcnicas1);
    Fechar1 = new TMenuItem(this);
    Fechar1->SetName(QStringLiteral("Fechar1"));
    Fechar1->SetCaption(QStringLiteral("Fechar"));
    // Enter is bound to this item, which shares the OK button's handler, so both close the window
    // the same way.
    Fechar1->SetShortCut(VK_RETURN);
    Fechar1->OnClick = Method(this, &TF_Erro::SpeedButton1Click);
    PopupMenu1->Items()->Add(Fechar1);

    Memo1 = new TMemo(this);
    Memo1->SetName(QStringLiteral("Memo1"));
    Memo1->SetParent(this);
    Memo1->SetBounds(159, 71, 305, 90);
    Memo1->SetReadOnly(true);
    Memo1->SetBorderStyle(bsNone);
    Memo1->SetParentColor(false);
    Memo1->SetColor(clWhite);
    Memo1->SetParentFont(false);
    Memo1->Font()->SetColor(clNavy);
    Memo1->SetTabStop(true);
    Memo1->SetPopupMenu(PopupMenu1);
}

void TF_Erro::Translate(TObject*, Exception& E) {
    const QString texto = E.Message();
    // The marker of the on-line accounting, in this exact letter case.
    if (texto.contains(QStringLiteral("CTB_ONLINE"), Qt::CaseSensitive)) {
        // This path leaves sMensagemTecnica untouched and does not show this window.
        TrataInconsistenciaContabil();
        return;
    }
    // Stored before the lookup, so the copy command has the original text even if the database
    // cannot be reached.
    sMensagemTecnica = texto;
    QString mensagem;
    try {
        auto q = NovaConsulta(kDataBase);
        q->SQL().Add(QStringLiteral("select kaldo_pkg_erro.mensagem_erro(:1) mensagem"));
        // The text goes in as a parameter named "1", so quotes inside an error message cannot
        // break the statement.
        q->ParamByName(QStringLiteral("1")).SetAsString(texto);
        q->Open();
        mensagem = q->FieldByName(QStringLiteral("mensagem"))->AsString();
    } catch (std::exception&) {
        // Without the error text (the session lost, for one) the user still
        // reads the error as it was raised.
        mensagem = texto;
    }
    Memo1->Lines()->SetText(mensagem);
    ShowModal();
}

void TF_Erro::TrataInconsistenciaContabil() {
    // Comes first because the window's query is opened afterwards to list the inconsistencies. An
    // error here leaves the method before the window is created and without the cleanup.
    ExecutaBloco(QStringLiteral("SELECT kaldo_fis_pkg_inconsistencia_contabil.grava_inconsistencia()"));
    TF_ProcessarContabilizacaoInconsistencia* janela = nullptr;
    // Cleanup shared by the normal and the failing path. The global is cleared only if it still
    // points to this window, and before Release, so it is not left pointing to a form on its way
    // out.
    auto limpa = [&janela] {
        if (janela) {
            if (F_ProcessarContabilizacaoInconsistencia == janela) F_ProcessarContabilizacaoInconsistencia = nullptr;
            janela->Release();
            janela = nullptr;
        }
        // Both steps go in one DO block, which PostgreSQL runs as a single statement: if the
        // DELETE fails, the first step is undone with it.
        ExecutaBloco(QStringLiteral(
            "DO $$ BEGIN PERFORM kaldo_fis_pkg_inconsistencia_contabil.zera_inconsistencia(); "
            "DELETE FROM KALDO_FIS.INCONSISTENCIA_CONTABILIZACAO; END $$"));
    };
    try {
        janela = CreateForm<TF_ProcessarContabilizacaoInconsistencia>(Application);
        F_ProcessarContabilizacaoInconsistencia = janela;
        // Closing first makes Open read the rows again even if the query was already open when the
        // form was created.
        janela->Q_Inconsistencia->Close();
        janela->Q_Inconsistencia->Open();
        // With no rows the user sees nothing, but the cleanup below still runs.
        if (!janela->Q_Inconsistencia->IsEmpty()) janela->ShowModal();
    } catch (...) {
        // The cleanup runs before the error goes on to the caller.
        limpa();
        throw;
    }
    limpa();
}

// Setting the modal result is what ends ShowModal in Translate.
void TF_Erro::SpeedButton1Click(TObject*) { SetModalResult(mrOk); }

// Copies the text shown and then the raw text, each under its heading with a blank line between.
// The first part comes from the memo's lines, so it is what the user sees.
void TF_Erro::Copiarinformaestcnicas1Click(TObject*) {
    const QString fim = QStringLiteral("\r\n");
    QString texto = QStringLiteral("****** Mensagem Exibida ******") + fim;
    texto += Memo1->Lines()->ToStringList().join(fim) + fim;
    texto += fim;
    texto += QStringLiteral("****** Mensagem Técnica ******") + fim;
    texto += sMensagemTecnica + fim;
    Clipboard()->SetAsText(texto);
}

} // namespace kaldo
