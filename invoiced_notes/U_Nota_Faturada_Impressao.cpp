// TF_Nota_Faturada: numbering and printing of the selected notes, their
// duplicatas, and the datasets the print layouts read.
#include "core/U_KALDO.h"
#include "invoiced_notes/GeracaoNFe.h"
#include "invoiced_notes/U_Faturamento_Mensagem.h"
#include "invoiced_notes/U_Nota_Faturada.h"
#include "invoiced_notes/U_Nota_Faturada_Impressao_SQL.h"
#include "invoiced_notes/U_Nota_Faturada_SQL.h"
#include "invoiced_notes/U_Numero_Nota.h"
#include "invoicing/screen/U_Faturamento.h"
#include "library/TabelaExportacoes.h"
#include "platform/db/db.h"
#include "platform/print/RDprint.h"
#include "platform/sys/Formats.h"
#include "platform/ui/Buttons.h"
#include "platform/ui/DBGrids.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/StdCtrls.h"

#include <QRegularExpression>

#include <memory>

namespace kaldo {

using namespace vcl;
namespace sql = nota_faturada_sql;

namespace {

// Largest selection sent to the NF-e generation. The second walk in b_imprime_notaClick fills
// nronf without testing count again, so this limit must not exceed the capacity of TNronf.
constexpr int kMaximoNotasNFe = 200;

QString Texto(TDataSet* ds, const char* campo) { return ds->FieldByName(QString::fromLatin1(campo))->AsString(); }
double Numero(TDataSet* ds, const char* campo) { return ds->FieldByName(QString::fromLatin1(campo))->AsFloat(); }

// The company chosen on the invoicing screen, used for proposing a number. The check for a number
// already in use takes the company of the note itself instead.
Variant EmpresaDoFaturamento() {
    return F_Faturamento->Q_Empresa->FieldByName(QStringLiteral("codigo_empresa"))->Value();
}

// Returns a query with its text set but not opened: the caller binds the parameters first. The
// unique_ptr frees it on every exit, including an Abort halfway through the click handler.
std::unique_ptr<TQuery> Consulta(const QString& texto) {
    auto q = std::make_unique<TQuery>();
    q->SetDatabaseName(QStringLiteral("Data_Base"));
    q->SQL().SetText(texto);
    return q;
}

// The notes' controls are disabled for a walk over the selection and enabled
// again on every way out.
class TControlesDesligados {
public:
    explicit TControlesDesligados(TDataSet* ds) : ds_(ds) { ds_->DisableControls(); }
    ~TControlesDesligados() { ds_->EnableControls(); }
    // A copy would enable the controls twice for a single disable, so the guard can't be copied or
    // assigned.
    TControlesDesligados(const TControlesDesligados&) = delete;
    TControlesDesligados& operator=(const TControlesDesligados&) = delete;

private:
    // Not owned: the dataset has to outlive the guard.
    TDataSet* ds_;
};

} // namespace

void TF_Nota_Faturada::CriaConsultasImpressao() {
    // Creates a query owned by the form. A null text leaves the SQL empty: Q_Item_Nota_Geral gets
    // its text just after its creation, and Q_Titulo_Observacao gets none in this method.
    auto q = [this](const char* nome, const char* texto) {
        auto* c = Make<TQuery>(this, QString::fromLatin1(nome));
        c->SetDatabaseName(QStringLiteral("Data_Base"));
        if (texto) c->SQL().SetText(QString::fromUtf8(texto));
        return c;
    };
    Q_Imprime_Nota = q("Q_Imprime_Nota", sql::Imprime_Nota);
    Q_Item_Nota = q("Q_Item_Nota", sql::Item_Nota);
    Q_Item_Nota_Frig = q("Q_Item_Nota_Frig", sql::Item_Nota_Frig);
    Q_Item_Nota_MetodoC = q("Q_Item_Nota_MetodoC", sql::Item_Nota_MetodoC);
    Q_Item_Nota_Geral = q("Q_Item_Nota_Geral", nullptr);
    {
        // The general item query is the Plemarok one with an extra piece inserted before the last
        // occurrence of the closing fragment. Any edit to the Plemarok text therefore changes both
        // queries, and the text must keep containing Item_Nota_Fim or the insertion point is lost.
        QString geral = QString::fromUtf8(sql::Item_Nota_Plemarok);
        geral.insert(geral.lastIndexOf(QLatin1String(sql::Item_Nota_Fim)), QString::fromUtf8(sql::Item_Nota_Tipo12));
        Q_Item_Nota_Geral->SQL().SetText(geral);
    }
    Q_Item_Nota_Plemarok = q("Q_Item_Nota_Plemarok", sql::Item_Nota_Plemarok);
    Q_Item_Nota_Vordaline = q("Q_Item_Nota_Vordaline", sql::Item_Nota_Vordaline);
    Q_Item_Pedido = q("Q_Item_Pedido", sql::Item_Pedido);
    Q_Obs_Vasko = q("Q_Obs_Vasko", sql::Obs_Vasko);
    Q_Fatura = q("Q_Fatura", sql::Fatura);
    Q_TituloNota = q("Q_TituloNota", sql::TituloNota);
    Q_Observacao = q("Q_Observacao", sql::Observacao);
    Q_Observacao_MetodoC = q("Q_Observacao_MetodoC", sql::Observacao_MetodoC);
    Q_ObservacaoMarchant = q("Q_ObservacaoMarchant", sql::ObservacaoMarchant);
    Q_Resumo = q("Q_Resumo", sql::Resumo);
    Q_Frete = q("Q_Frete", sql::Frete);
    Q_VerificaPauta = q("Q_VerificaPauta", sql::VerificaPauta);
    Q_VerificaReducao = q("Q_VerificaReducao", sql::VerificaReducao);
    Q_PesoNota = q("Q_PesoNota", sql::PesoNota);
    Q_PesquisaEmpresa = q("Q_PesquisaEmpresa", sql::PesquisaEmpresa);
    Q_Nota_Farinha = q("Q_Nota_Farinha", sql::Nota_Farinha);
    Q_Atualiza_NotaC = q("Q_Atualiza_NotaC", sql::Atualiza_NotaC);
    Q_Atualiza_Nota = q("Q_Atualiza_Nota", sql::Atualiza_Nota);
    Q_Atualiza_Titulo = q("Q_Atualiza_Titulo", sql::Atualiza_Titulo);
    Q_Impressao_Duplicata = q("Q_Impressao_Duplicata", sql::Impressao_Duplicata);
    Q_Impressao_Duplicata_MetodoC = q("Q_Impressao_Duplicata_MetodoC", sql::Impressao_Duplicata_MetodoC);
    Q_DuplicataSemTitulo = q("Q_DuplicataSemTitulo", sql::DuplicataSemTitulo);
    Q_Duplicata_Marchant = q("Q_Duplicata_Marchant", sql::Duplicata_Marchant);
    Q_Impressao_Duplicata_Vaskomerlin = q("Q_Impressao_Duplicata_Vaskomerlin", sql::Impressao_Duplicata_Vaskomerlin);
    Q_Titulo_Observacao = q("Q_Titulo_Observacao", nullptr);

    // One row per printer. The member pointer lets the loop below store the created object in the
    // matching field of the form, so a new printer needs a field and a row but no further code.
    struct Desenho {
        TRDprint* TF_Nota_Faturada::*membro;
        const char* nome;
        int linhas, colunas;
        TTamanhoLPP lpp;
        TFonteTamanho cpp;
    };
    // Lines, columns, line spacing and character size, in that order. Layouts place text by row
    // and column, so changing a row here shifts the limits for whatever prints on that object;
    // RDPrintDup, for instance, has a page of 36 lines against 66 for RDprint2.
    const Desenho desenhos[] = {
        {&TF_Nota_Faturada::RDprint, "RDprint", 72, 170, Seis, S20cpp},
        {&TF_Nota_Faturada::RDprint1, "RDprint1", 64, 80, Oito, S17cpp},
        {&TF_Nota_Faturada::RDprint2, "RDprint2", 66, 80, Seis, S12cpp},
        {&TF_Nota_Faturada::RDprint3, "RDprint3", 66, 80, Seis, S12cpp},
        {&TF_Nota_Faturada::RDprint4, "RDprint4", 66, 80, Seis, S10cpp},
        {&TF_Nota_Faturada::RDPrintDup, "RDPrintDup", 36, 80, Seis, S10cpp},
    };
    for (const Desenho& d : desenhos) {
        auto* rd = Make<TRDprint>(this, QString::fromLatin1(d.nome));
        rd->SetTamanhoQteLinhas(d.linhas);
        rd->SetTamanhoQteColunas(d.colunas);
        rd->SetTamanhoQteLPP(d.lpp);
        rd->SetFonteTamanhoPadrao(d.cpp);
        rd->SetPortaComunicacao(QStringLiteral("LPT1"));
        rd->SetAcentuacao(Transliterate);
        // All six printers start on LPT1 and without preview.
        rd->OpcoesPreview.Preview = false;
        this->*d.membro = rd;
    }
    // RDprint is the one printer given a cancel handler here.
    RDprint->OnCancel = Method(this, &TF_Nota_Faturada::RDprintCancel);
}

// Cancelling raises the silent abort exception, which unwinds the running print. EnviaParaLayout
// catches only the library loading error, so this one passes through it without a message.
void TF_Nota_Faturada::RDprintCancel(TObject*) { Abort(); }

// The configured layout, called with the address of the form's global. The
// key list goes into the layouts' SQL, so it must be keys and commas only.
void TF_Nota_Faturada::EnviaParaLayout(const char* coluna, const QString& mensagem) {
    // Accepts "12" and "12,7" but refuses "12,", ",7" and "12, 7". The empty text passes on
    // purpose: for a frigorífico company the keys go to the CLAUSULA_IN table and clausula_in
    // stays empty.
    static const QRegularExpression listaDeChaves(QStringLiteral("^([0-9]+(,[0-9]+)*)?$"));
    if (!listaDeChaves.match(clausula_in).hasMatch())
        throw Exception(QStringLiteral("Lista de notas inválida: ") + clausula_in);
    try {
        // The setting named by coluna tells which layout to run. The lookup sits inside the try as
        // well, but any failure other than a library that can't be loaded goes on to the caller.
        const Variant nome = BuscaConfiguracao(QString::fromLatin1(coluna));
        // The exports table runs the layout when it exists; otherwise the configured print routine
        // does, with the same two arguments.
        if (Exportacoes) Exportacoes->Executa(nome, &F_Nota_Faturada);
        else ExecutaImpressaoConfigurada(nome, &F_Nota_Faturada);
    } catch (const ErroCarregandoDll&) {
        MessageDlg(mensagem, mtError, mbOKOnly);
    }
}

// The order's value against its titles', to the cent. False when the user
// does not go on.
bool TF_Nota_Faturada::ConfereValores() {
    // The order comes from the current row of Q_Nota_Fiscal, so the caller has to position the
    // dataset on the note before calling.
    const Variant pedido = Q_Nota_Fiscal->FieldByName(QStringLiteral("sequencial_pedido"))->Value();
    // Both queries are closed before binding so that Open runs them for this order; in a walk over
    // several notes they may still be open with the previous note's result.
    Q_ConferePedido->Close();
    Q_ConferePedido->ParamByName(QStringLiteral("sequencial_pedido")).SetValue(pedido);
    Q_ConferePedido->Open();
    Q_ConfereTitulo->Close();
    Q_ConfereTitulo->ParamByName(QStringLiteral("sequencial_pedido")).SetValue(pedido);
    Q_ConfereTitulo->Open();
    // The amounts are compared as Currency, a fixed-point type, so binary rounding of doubles
    // can't create a difference. An order of 100.00 with titles of 100.00 returns true without a
    // dialog; titles of 99.99 open it.
    const Currency valorNota = Q_ConferePedido->FieldByName(QStringLiteral("valor_1"))->AsCurrency();
    const Currency valorTitulos = Q_ConfereTitulo->FieldByName(QStringLiteral("valor_1"))->AsCurrency();
    if (valorNota == valorTitulos) return true;

    std::unique_ptr<TF_Faturamento_Mensagem, TFormFree> caixa(CreateForm<TF_Faturamento_Mensagem>(this));
    F_Faturamento_Mensagem = caixa.get();
    const QString titulos =
        FormatFloat(QStringLiteral("###,###,##0.00"), Numero(Q_ConfereTitulo, "valor"));
    // The dialog is first dressed as a question, with BitBtn3 to go on and BitBtn2 in red to
    // refuse.
    caixa->BitBtn3->SetVisible(true);
    caixa->BitBtn2->SetCaption(QStringLiteral("&Não"));
    caixa->BitBtn2->SetLeft(320);
    caixa->BitBtn2->Font()->SetColor(clRed);
    caixa->Label1->SetCaption(QStringLiteral("O Valor do Pedido ") + Texto(Q_ConferePedido, "sequencial_pedido") +
                              QStringLiteral(" (R$ ") +
                              FormatFloat(QStringLiteral("###,###,##0.00"), valorNota.ToDouble()) +
                              QStringLiteral(") não confere "));
    caixa->Label2->SetCaption(QStringLiteral("com o valor do Título (R$ ") + titulos +
                              QStringLiteral(")! Deseja continuar?"));
    // With travar_fat_valor_divergente at 1 the difference blocks the invoicing: the question is
    // dropped from the text, BitBtn3 is hidden and BitBtn2 becomes a plain exit button.
    if (Numero(Q_Parametros, "travar_fat_valor_divergente") == 1) {
        caixa->Label2->SetCaption(QStringLiteral("com o valor do Título (R$ ") + titulos + QStringLiteral(")!"));
        caixa->BitBtn3->SetVisible(false);
        caixa->BitBtn2->SetCaption(QStringLiteral("&Sair"));
        caixa->BitBtn2->SetLeft(240);
        caixa->BitBtn2->Font()->SetColor(clBlack);
    }
    caixa->ShowModal();
    // The answer is whatever confirma holds once the dialog has closed; false makes
    // b_imprime_notaClick abort the whole print, not just this note.
    return caixa->confirma;
}

// Walks the selection twice, first to count and then to collect keys, asks for the starting number
// when forms are controlled, and then runs the NF-e generation, the configured layout or both.
// Each refusal ends in Abort, so no later step runs after one.
void TF_Nota_Faturada::b_imprime_notaClick(TObject*) {
    // 1.
    if (DBGrid1->SelectedRows()->Count() == 0 || !DBGrid1->SelectedRows()->CurrentRowSelected()) {
        // The current row must belong to the selection too, because the series, the species and
        // the company used for numbering are read from it after the walks.
        MessageDlg(QStringLiteral("ATENÇÃO: É necessário selecionar a(s) nota(s) !"), mtInformation, mbOKOnly);
        if (DBGrid1->CanFocus()) DBGrid1->SetFocus();
        Abort();
    }
    // Tells whether the current note goes to the NF-e generation. Environment 2 (homologation)
    // takes every note; environment 1 (production) takes those with gera_doc_sem_validade_fiscal
    // at 0, while those with 1 go to the document preview.
    auto vaiParaNotaNFe = [this] {
        const int sem = static_cast<int>(Numero(Q_Nota_Fiscal, "gera_doc_sem_validade_fiscal"));
        return utiliza_nfe == 1 && (tipo_ambiente == 2 || (tipo_ambiente == 1 && sem == 0));
    };
    // Cancelled and denied notes are skipped by both walks through this same test, which keeps the
    // count of the first equal to what the second stores.
    auto cancelada = [this] {
        const QString d = Texto(Q_Nota_Fiscal, "Descricao_Situacao");
        return d == QLatin1String("Cancelada") || d == QLatin1String("Denegada");
    };
    // Both walks move the cursor, so the user's row is remembered here and restored after each of
    // them.
    const TBookmark posicao = Q_Nota_Fiscal->GetBookmark();
    // The generation takes at most 200 notes: a larger selection is refused
    // before anything is written.
    {
        TControlesDesligados desligados(Q_Nota_Fiscal);
        int paraNFe = 0;
        for (int i = 0; i < DBGrid1->SelectedRows()->Count(); ++i) {
            Q_Nota_Fiscal->GotoBookmark(DBGrid1->SelectedRows()->Items(i));
            if (!cancelada() && vaiParaNotaNFe()) ++paraNFe;
        }
        Q_Nota_Fiscal->GotoBookmark(posicao);
        // 200 notes pass and 201 are refused. Skipped notes and those meant for the document
        // preview don't count towards the limit.
        if (paraNFe > kMaximoNotasNFe) {
            MessageDlg(QStringLiteral("ATENÇÃO: Selecione no máximo %1 notas para gerar a NF-e !").arg(kMaximoNotasNFe),
                       mtInformation, mbOKOnly);
            Abort();
        }
    }
    // 2.
    TNronf nronf{};
    // Number of slots filled in nronf, and also the index of the next free one.
    int count = 0;
    bool documento = false;
    // Both key stores are emptied, the text list and key 0 of the table; keys left over from an
    // earlier run would be printed again with this one.
    clausula_in.clear();
    LimpaClausulaIn(0);
    // 3.
    {
        TControlesDesligados desligados(Q_Nota_Fiscal);
        for (int i = 0; i < DBGrid1->SelectedRows()->Count(); ++i) {
            Q_Nota_Fiscal->GotoBookmark(DBGrid1->SelectedRows()->Items(i));
            if (cancelada()) continue;
            const long long chave = Q_Nota_Fiscal->FieldByName(QStringLiteral("sequencial_nota_saida"))->AsInteger();
            // Decides where the note's key goes: to key 0 of the table for a frigorífico company,
            // to the comma list for the others.
            const bool frig = EmpresaFrigorifico();
            if (frig) {
                InsereClausulaIn(0, static_cast<double>(chave));
            } else {
                // The comma goes only between keys, so notes 7 and 9 give "7,9", the form that
                // EnviaParaLayout demands.
                if (!clausula_in.isEmpty()) clausula_in += QLatin1Char(',');
                clausula_in += QString::number(chave);
            }
            if (vaiParaNotaNFe()) nronf[static_cast<size_t>(count++)] = static_cast<int>(chave);
            if (utiliza_nfe == 1 && tipo_ambiente == 1 && Numero(Q_Nota_Fiscal, "gera_doc_sem_validade_fiscal") == 1) {
                documento = true;
                // The document report reads key 0: the other companies' notes go there too.
                if (!frig) InsereClausulaIn(0, static_cast<double>(chave));
            }
            // The conditions run from cheap to costly: ConfereValores queries the database and may
            // open a dialog, so it comes last and runs only for frigorífico notes that have titles
            // and meet the country and operation tests.
            if (frig && Texto(Q_Nota_Fiscal, "codigo_pais") == QLatin1String("55") &&
                Texto(Q_Nota_Fiscal, "operacao_pedido") != QLatin1String("B") &&
                Numero(Q_Nota_Fiscal, "existe_titulo") != 0 && !ConfereValores())
                Abort();
        }
        // 4.
        Q_Nota_Fiscal->GotoBookmark(posicao);
    }
    // 5.
    std::unique_ptr<TF_Numero_Nota, TFormFree> numero(CreateForm<TF_Numero_Nota>(this));
    F_Numero_Nota = numero.get();
    // True when the configured layout has to print. With utiliza_nfe at 1 and environment 2 both
    // the NF-e and the layout run; with environment 1 only the NF-e does. It also selects the
    // numbering query and the confirmation below.
    const bool semNFeOuHomologacao = utiliza_nfe == 0 || (utiliza_nfe == 1 && tipo_ambiente == 2);
    const bool frig = EmpresaFrigorifico();
    // 6.
    if (controla_formulario > 0) {
        std::unique_ptr<TQuery> proposta;
        if (semNFeOuHomologacao && !frig) {
            // The proposed number has three sources: by company for ordinary companies, by series,
            // species and company for frigorífico ones, and the NF-e numbering when the layout
            // isn't printed.
            proposta = Consulta(QString::fromUtf8(sql::ProximaSequencia) + QString::fromUtf8(sql::ProximaSequenciaWhere));
            proposta->ParamByName(QStringLiteral("empresa")).SetValue(EmpresaDoFaturamento());
        } else if (semNFeOuHomologacao) {
            proposta = Consulta(QString::fromUtf8(sql::ProximaNotaFrig));
            proposta->ParamByName(QStringLiteral("serie")).SetAsString(Texto(Q_Nota_Fiscal, "serie_categoria"));
            proposta->ParamByName(QStringLiteral("especie")).SetAsString(Texto(Q_Nota_Fiscal, "especie_categoria"));
            proposta->ParamByName(QStringLiteral("empresa")).SetValue(EmpresaDoFaturamento());
        } else {
            proposta = Consulta(QString::fromUtf8(sql::ProximaNFe));
            proposta->ParamByName(QStringLiteral("codigo_empresa")).SetValue(EmpresaDoFaturamento());
        }
        proposta->Open();
        // The proposal is stored before the dialog opens, and the typed number comes back in v_aux
        // after it closes.
        v_numero_aux = Numero(proposta.get(), "Nota_Saida");
        numero->ShowModal();
        double digitado = 0;
        if (!TryStrToFloat(v_aux.trimmed(), digitado)) {
            MessageDlg(QStringLiteral("Número Inválido!"), mtWarning, mbOKOnly);
            Abort();
        }
        numero_nota_inicial = digitado;
        // Keeping the proposed number asks nothing; a proposal of 120 answered with 125 needs a
        // confirmation, and No aborts before anything is generated.
        if (semNFeOuHomologacao) {
            if (v_numero_aux != numero_nota_inicial &&
                MessageDlg(QStringLiteral("A última Nota de Saída impressa foi a ") + FloatToStr(v_numero_aux) +
                               QStringLiteral("\rConfirma a Impressão da Nota de número: ") +
                               FloatToStr(numero_nota_inicial) + QStringLiteral("?"),
                           mtInformation, mbYesNo) == mrNo)
                Abort();
            // A frigorífico number must be unused within its company, series and species. The
            // check comes before the printing step, while refusing still costs nothing.
            if (frig) {
                auto usado = Consulta(QString::fromUtf8(sql::NotaJaImpressa));
                usado->ParamByName(QStringLiteral("nota")).SetAsFloat(numero_nota_inicial);
                usado->ParamByName(QStringLiteral("empresa")).SetValue(Q_Nota_Fiscal->FieldByName(QStringLiteral("codigo_empresa"))->Value());
                usado->ParamByName(QStringLiteral("serie")).SetAsString(Texto(Q_Nota_Fiscal, "serie_categoria"));
                usado->ParamByName(QStringLiteral("especie")).SetAsString(Texto(Q_Nota_Fiscal, "especie_categoria"));
                usado->Open();
                if (!usado->IsEmpty()) {
                    MessageDlg(QStringLiteral(" Já existe uma Nota impressa com este mesmo número!"), mtError, mbOKOnly);
                    Abort();
                }
            }
        }
    }
    // 7. - 8.
    if ((controla_formulario > 0 && numero->ok) || controla_formulario == 0) {
        // Without form control the number dialog is never shown, so its ok flag isn't consulted
        // and -1 is passed in place of a starting number.
        if (utiliza_nfe == 1 && (tipo_ambiente == 1 || tipo_ambiente == 2)) {
            std::unique_ptr<TGeradorNFe> nfe = CriaGeradorNFe(this);
            nfe->Show();
            nfe->gerarNFe(nronf, count, QStringLiteral("F"), controla_formulario > 0 ? numero_nota_inicial : -1, 1);
            // The generator is released before the preview opens. The preview covers the notes
            // flagged during the walk, whose keys are already under key 0.
            nfe.reset();
            if (documento) PreviewDocumento();
        }
        if (semNFeOuHomologacao)
            EnviaParaLayout("imprime_nota_saida", QStringLiteral("Não foi possível executar a impressão da(s) nota(s)!"));
    }
    // 9.
    numero.reset();
    // Reloads the romaneio's notes so that the grid shows what the printing has written.
    Ativa_Query(F_Faturamento->Q_Romaneio->FieldByName(QStringLiteral("sequencial_romaneio"))->AsFloat());
}

void TF_Nota_Faturada::b_imprime_duplicataClick(TObject*) {
    if (DBGrid1->SelectedRows()->Count() == 0) {
        MessageDlg(QStringLiteral("ATENÇÃO: É necessário selecionar a(s) duplicata(s) !"), mtInformation, mbOKOnly);
        Abort();
    }
    // Three stores are cleared: key 1 for the selected notes, and key 0 and the text list for the
    // layout's own selection.
    LimpaClausulaIn(1);
    LimpaClausulaIn(0);
    clausula_in.clear();
    for (int i = 0; i < DBGrid1->SelectedRows()->Count(); ++i) {
        Q_Nota_Fiscal->GotoBookmark(DBGrid1->SelectedRows()->Items(i));
        const long long chave = Q_Nota_Fiscal->FieldByName(QStringLiteral("sequencial_nota_saida"))->AsInteger();
        // Every selected note goes under key 1 whatever the company, because the title search
        // below starts from that key; the second destination depends on the company, as in the
        // note printing.
        InsereClausulaIn(1, static_cast<double>(chave));
        if (EmpresaFrigorifico()) {
            InsereClausulaIn(0, static_cast<double>(chave));
        } else {
            if (!clausula_in.isEmpty()) clausula_in += QLatin1Char(',');
            clausula_in += QString::number(chave);
        }
    }
    // Has to follow the loop, since it reads the complete set under key 1, and precede the layout
    // call.
    TitulosDasNotasNaChave2();
    VerificouCondEspeciais = false;
    EnviaParaLayout("imprime_duplicata", QStringLiteral("Não foi possível executar a impressão da(s) duplicata(s)!"));
}

// The titles the duplicata list of the notes under key 1 shows, by the same
// link and species rule.
void TitulosDasNotasNaChave2() {
    // Key 2 is rebuilt from nothing, so titles of an earlier selection don't remain.
    LimpaClausulaIn(2);
    auto q = std::make_unique<TQuery>();
    q->SetDatabaseName(QStringLiteral("Data_Base"));
    // A link row that names no note still counts through its order: with order 10 and no note it
    // matches every selected note of order 10, and DISTINCT then keeps the title once. Equality is
    // never true for nulls in SQL, hence the separate test for a link and a note that both lack an
    // order. Only species of type CA qualify, the same type that marks a note as having a
    // duplicata before it is posted.
    q->SQL().Add(QStringLiteral(
        "INSERT INTO KALDO.CLAUSULA_IN (CHAVE, NUMERO)"
        " SELECT DISTINCT 2, R.SEQUENCIAL_TITULO_RECEBER"
        "   FROM KALDO.CLAUSULA_IN K"
        "   JOIN KALDO_MAT.NOTA_SAIDA N ON N.SEQUENCIAL_NOTA_SAIDA = K.NUMERO"
        "   JOIN KALDO_FIN.RELACIONAMENTO_TITULO_RECEBER R"
        "     ON (R.SEQUENCIAL_NOTA_SAIDA IS NULL OR R.SEQUENCIAL_NOTA_SAIDA = N.SEQUENCIAL_NOTA_SAIDA)"
        "    AND (R.SEQUENCIAL_PEDIDO = N.SEQUENCIAL_PEDIDO OR (R.SEQUENCIAL_PEDIDO IS NULL AND N.SEQUENCIAL_PEDIDO IS NULL))"
        "   JOIN KALDO_FIN.TITULO_RECEBER T ON T.SEQUENCIAL_TITULO_RECEBER = R.SEQUENCIAL_TITULO_RECEBER"
        "   JOIN KALDO_FIN.ESPECIE_COBRANCA E ON E.ID_ESPECIE_COBRANCA = T.ID_ESPECIE_COBRANCA AND E.TIPO = 'CA'"
        "  WHERE K.CHAVE = 1"));
    q->ExecSQL();
}

} // namespace kaldo
