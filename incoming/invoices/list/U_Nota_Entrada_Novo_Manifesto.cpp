// The XML import tab's recipient manifest: the event of up to fifty chosen
// documents with each answer in the log, and the manifest history of a key
// from the "MDe" cells of both tabs.
#include "incoming/invoices/list/U_Nota_Entrada_Novo.h"

#include "forms/base/C_PesquisaGlobal2.h"
#include "incoming/invoices/list/U_HistoricoManifesto.h"
#include "incoming/invoices/list/U_Notas_Destinadas_Mde.h"
#include "platform/db/db.h"
#include "platform/ui/Buttons.h"
#include "platform/ui/ComCtrls.h"
#include "platform/ui/StdCtrls.h"
#include "platform/ui/cxGrid.h"
#include "platform/ui/ui.h"

#include <memory>

namespace kaldo {

using namespace vcl;

namespace {

const char* const kSqlManifesto =
    "SELECT kaldo_fis_pkg_mde.manifesto_mde_individual(:pv_manifesto_tipo, :pv_tipo_consulta, :pv_chave, "
    "CAST(:pv_codigo_empresa AS numeric), :pv_justificativa)";
const char* const kSqlResultadoCiencia = R"(SELECT H.WEBSERVICE_RETORNO FROM KALDO_NFE.HISTORICO_MANIFESTO H
 WHERE H.ID_HISTORICO_MANIFESTO = (SELECT MAX(H2.ID_HISTORICO_MANIFESTO) FROM KALDO_NFE.HISTORICO_MANIFESTO H2
                                    WHERE H2.CHAVE_ACESSO = :chave))";

QString S(const char* t) { return QString::fromUtf8(t); }

} // namespace

void TF_Nota_Entrada_Novo::b_mdeClick(TObject*) {
    TQuery* q = Q_ImportaXML;
    if (!q->Active() || q->IsEmpty()) return;
    TcxGridDBDataController* d = view_ImportacaoXml->DataController();
    // 4 (read first): the keys in display order and their species.
    QStringList chaves, especies;
    for (int i = 0; i < d->FilteredRecordCount(); ++i) {
        TPeekScope p(*q, d->FilteredRecordIndex(i));
        if (q->FieldByName(QStringLiteral("check"))->AsInteger() != 1) continue;
        chaves << q->FieldByName(QStringLiteral("chave"))->AsString();
        especies << q->FieldByName(QStringLiteral("especie"))->AsString();
    }
    // 1
    if (chaves.isEmpty()) {
        ExibeLog(S("Nenhuma nota foi selecionada para Manifestar!"), clRed);
        return;
    }
    // Both kinds at once would send every key as the last one's kind.
    if (especies.removeDuplicates(), especies.size() > 1) {
        ExibeLog(S("Não é permitido selecionar NF-e e CTe simultaneamente!"), clRed);
        return;
    }
    // 2-3
    ConectaGerenciadorEDoc();
    std::unique_ptr<TF_Notas_Destinadas_Mde, TFormFree> dialogo(CreateForm<TF_Notas_Destinadas_Mde>(this));
    struct Esquece {
        ~Esquece() { F_Notas_Destinadas_Mde = nullptr; }
    } esquece;
    TF_Notas_Destinadas_Mde* m = dialogo.get();
    m->edFuso->SetText(Q_ParametrosEDoc->IsEmpty() ? QString()
                                                  : Q_ParametrosEDoc->FieldByName(QStringLiteral("FUSO_HORARIO"))->AsString());
    m->Memo1->Clear();
    for (const QString& c : chaves) m->Memo1->Lines()->Add(c);
    const QString especie = especies.last();
    // 5
    redtResultado->Clear();
    if (chaves.size() > 50) {
        ExibeLog(S("Selecione no mímino 1 chave e no máximo 50 chaves."), clRed);
        return;
    }
    // 6
    if (especie != QLatin1String("CTE")) {
        m->ComboBox1->Items()->Delete(4);
        m->ComboBox1->SetItemIndex(0);
        m->ComboBox1->SetEnabled(true);
    } else {
        m->ComboBox1->SetItemIndex(4);
        m->ComboBox1->SetEnabled(false);
    }
    // 7
    if (m->ShowModal() == mrOk) EnviaManifestacao(especie);
}

void TF_Nota_Entrada_Novo::EnviaManifestacao(const QString& especie) {
    TF_Notas_Destinadas_Mde* m = F_Notas_Destinadas_Mde;
    TAmpulheta ampulheta;
    redtResultado->Clear();
    ConectaGerenciadorEDoc();
    const QStringList linhas = m->Memo1->Lines()->ToStringList();
    ProgressBar1->SetMax(static_cast<int>(linhas.size()) - 1);
    ProgressBar1->SetVisible(true);
    struct Esconde {
        TProgressBar* p;
        ~Esconde() { p->SetVisible(false); }
    } esconde{ProgressBar1};
    const int item = m->ComboBox1->ItemIndex();
    static const char* const codigos[] = {"2", "1", "3", "4", "1"};
    const QString codigo = QString::fromLatin1(codigos[item >= 0 && item < 5 ? item : 0]);
    const bool cte = especie == QLatin1String("CTE");
    const QString justificativa = cte || item == 2 || item == 3 ? m->Memo2->Text() : QString();
    const QString delimitador = e_delimitador;
    for (int i = 0; i < linhas.size(); ++i) {
        const QString chave = linhas[i].trimmed();
        if (chave.isEmpty()) continue;
        ProgressBar1->SetPosition(i);
        if (especie == QLatin1String("NFE")) {
            ExibeLog(QStringLiteral("Chave: ") + chave, clBlack);
            ExibeLog(QStringLiteral("Enviando MDe a Sefaz..."), clBlue);
        }
        TQuery bloco;
        bloco.SetDatabaseName(QStringLiteral("Data_Base"));
        bloco.SQL().SetText(S(kSqlManifesto));
        bloco.ParamByName(QStringLiteral("pv_manifesto_tipo")).SetAsString(codigo);
        bloco.ParamByName(QStringLiteral("pv_tipo_consulta")).SetAsString(especie);
        bloco.ParamByName(QStringLiteral("pv_chave")).SetAsString(chave);
        bloco.ParamByName(QStringLiteral("pv_codigo_empresa")).SetAsInteger(static_cast<int>(EmpresaSelecionada()));
        bloco.ParamByName(QStringLiteral("pv_justificativa")).SetAsString(justificativa);
        bloco.Open();
        bloco.Close();
        bloco.Database()->CommitPoint();
        TQuery r;
        r.SetDatabaseName(QStringLiteral("Data_Base"));
        r.SQL().SetText(S(kSqlResultadoCiencia));
        r.ParamByName(QStringLiteral("chave")).SetAsString(chave);
        r.Open();
        const QString resposta = r.IsEmpty() ? QString() : r.FieldByName(QStringLiteral("WEBSERVICE_RETORNO"))->AsString();
        if ((!delimitador.isEmpty() && resposta.contains(QStringLiteral("AUTORIZADA") + delimitador)) ||
            resposta.contains(QLatin1String("AUTORIZADA,")))
            ExibeLog(S("Operação executada com sucesso!"), clGreen);
        if (resposta.contains(QLatin1String("Duplicidade de evento"))) ExibeLog(S("Essa operação já foi executada!"), clGreen);
        if (resposta.contains(QLatin1String("REJEITADA"))) ExibeLog(resposta, clRed);
        if (resposta.contains(QLatin1String("EXCEPTION"))) ExibeLog(resposta, clRed);
    }
}

void TF_Nota_Entrada_Novo::cxEditRepository1ButtonItem1PropertiesButtonClick(TObject*) {
    std::unique_ptr<TF_HistoricoManifesto, TFormFree> dialogo(CreateForm<TF_HistoricoManifesto>(this));
    struct Esquece {
        ~Esquece() { F_HistoricoManifesto = nullptr; }
    } esquece;
    TF_HistoricoManifesto* h = dialogo.get();
    const bool notas = pgPrincipal->ActivePage() == tsNotasEntrada;
    h->B_Grava->SetVisible(notas);
    TQuery* origem = notas ? Q_Nota_Entrada : Q_ImportaXML;
    const char* campo = notas ? "CHAVE_ACESSO_NFE" : "chave";
    h->chave = origem->Active() && !origem->IsEmpty() ? origem->FieldByName(QString::fromLatin1(campo))->AsString() : QString();
    h->Q_Historico->Close();
    h->Q_Historico->ParamByName(QStringLiteral("chave")).SetAsString(h->chave);
    h->Q_Historico->Open();
    h->ShowModal();
}

} // namespace kaldo
