// The list's "Multi CTe" tab: the freight platform's CT-e not yet finalised
// with the note made of each, the import of the focused one by code (its
// errors kept in its row), and the positioning on its document.
#include "incoming/invoices/list/U_Nota_Entrada_Novo.h"

#include "incoming/xml_import/U_RegraImpostoEntrada.h"
#include "incoming/xml_import/U_XML_Recebido.h"
#include "platform/db/db.h"
#include "platform/sys/SysUtils.h"
#include "platform/ui/Buttons.h"
#include "platform/ui/ComCtrls.h"
#include "platform/ui/ExtCtrls.h"
#include "platform/ui/Forms.h"
#include "platform/ui/StdCtrls.h"
#include "platform/ui/cxEditors.h"
#include "platform/ui/cxGrid.h"
#include "platform/ui/ui.h"

#include <cmath>

namespace kaldo {

using namespace vcl;

namespace {

// Both selects carry the aliases the list's search conditions name (I, N,
// F, C); one party per CNPJ, so a shared CNPJ lists a CT-e once. N.NUMERO_DOCUMENTO is the note's number under the name the search
// of this tab uses.
const char* const kSqlMultiCTE = R"(SELECT 'MultiCTe' AS TIPO, I.ID_ITEM_MULTICTE, I.SEQUENCIAL_ROMANEIO, I.SEQUENCIAL_PEDIDO,
       I.INTEGRADO, I.PROTOCOLO_INTEGRACAO, I.PROTOCOLO_INTEGRACAO_CARGA, I.TOKEN_NF, I.CTE_NUMERO, I.CTE_SERIE,
       I.CTE_CHAVE_ACESSO, I.CTE_DATA_EMISSAO, I.CTE_SITUACAO, I.CTE_XML, I.CTE_PDF, I.CTE_LOG_ERROS, I.CTE_FINALIZADO,
       MDE.ID_MDECONSULTARETORNO, MDE.CHAVE, MDE.SITUACAO_NFE AS SITUACAO, MDE.SERIE, MDE.NNF, MDE.CNPJ_EMITENTE AS CNPJ,
       MDE.NOME_EMITENTE AS NOMEEMITENTE, MDE.VALOR_TOTAL AS VALORTOTAL, MDE.DHEMI AS DTEMISSAO, MDE.HANDLE,
       MDE.TIPO_CONSULTA AS ESPECIE, CASE WHEN MDE.XML_DOWNLOAD = 'S' THEN 'Sim' ELSE 'Não' END AS "XML",
       MDE.ARQUIVO_XML_INVALIDO, MDE.CIENCIAOPERACAO_CONFIRMADA,
       COALESCE(F.CODIGO_FORNECEDOR, C.CODIGO_CLIENTE) AS CODIGO_CLIENTE_FORNECEDOR,
       CASE I.CTE_SITUACAO WHEN 'A' THEN 'Autorizada' WHEN 'C' THEN 'Cancelada' WHEN 'G' THEN 'Denegada'
                           WHEN 'D' THEN 'Digitação' WHEN 'P' THEN 'Processamento' WHEN 'R' THEN 'Rejeitada'
                           WHEN 'T' THEN 'Transmitida' WHEN 'V' THEN 'Validada' WHEN 'I' THEN 'Incompleta' END
         AS DESCRICAO_CTE_SITUACAO,
       N.SEQUENCIAL_NOTA_ENTRADA, N.SITUACAO AS SITUACAO_NOTA_ENTRADA, N.NOTA_ENTRADA AS DOCUMENTO_NOTA_ENTRADA,
       N.DATA_EMISSAO AS EMISSAO_NOTA_ENTRADA, N.SERIE AS SERIE_NOTA_ENTRADA
  FROM KALDO_VEN.ITEM_MULTICTE I
  LEFT JOIN KALDO_FIS.MDE_CONSULTARETORNO MDE ON MDE.CHAVE = I.CTE_CHAVE_ACESSO
  LEFT JOIN LATERAL (SELECT F1.CODIGO_FORNECEDOR, F1.CGC, F1.RAZAO_SOCIAL FROM KALDO_MAT.FORNECEDOR F1
                      WHERE F1.CGC = MDE.CNPJ_EMITENTE ORDER BY F1.CODIGO_FORNECEDOR LIMIT 1) F ON true
  LEFT JOIN LATERAL (SELECT C1.CODIGO_CLIENTE, C1.CGC, C1.RAZAO_SOCIAL FROM KALDO_FIN.CLIENTE C1
                      WHERE C1.CGC = MDE.CNPJ_EMITENTE ORDER BY C1.CODIGO_CLIENTE LIMIT 1) C ON true
  LEFT JOIN (SELECT NE.*, NE.NOTA_ENTRADA AS NUMERO_DOCUMENTO FROM KALDO_MAT.NOTA_ENTRADA NE) N
         ON N.CHAVE_ACESSO_NFE = I.CTE_CHAVE_ACESSO
 WHERE I.CTE_FINALIZADO = 0
   AND (CAST(:ELIMINAR_FILTRO_DATA AS integer) = 1
        OR CAST(I.CTE_DATA_EMISSAO AS date) BETWEEN CAST(:data_inicial AS date) AND CAST(:data_final AS date))
   /*FILTRO*/
UNION ALL
SELECT 'MultiCTe Complementar', I.ID_MULTICTE_COMPLEMENTAR, NULL, NULL,
       I.INTEGRADO, I.PROTOCOLO_INTEGRACAO, NULL, NULL, I.CTE_NUMERO, I.CTE_SERIE,
       I.CTE_CHAVE_ACESSO, I.CTE_DATA_EMISSAO, I.CTE_SITUACAO, I.CTE_XML, NULL, I.CTE_LOG_ERROS, I.CTE_FINALIZADO,
       MDE.ID_MDECONSULTARETORNO, MDE.CHAVE, MDE.SITUACAO_NFE, MDE.SERIE, MDE.NNF, MDE.CNPJ_EMITENTE,
       MDE.NOME_EMITENTE, MDE.VALOR_TOTAL, MDE.DHEMI, MDE.HANDLE,
       MDE.TIPO_CONSULTA, CASE WHEN MDE.XML_DOWNLOAD = 'S' THEN 'Sim' ELSE 'Não' END,
       MDE.ARQUIVO_XML_INVALIDO, MDE.CIENCIAOPERACAO_CONFIRMADA,
       COALESCE(F.CODIGO_FORNECEDOR, C.CODIGO_CLIENTE),
       CASE I.CTE_SITUACAO WHEN 'A' THEN 'Autorizada' WHEN 'C' THEN 'Cancelada' WHEN 'G' THEN 'Denegada'
                           WHEN 'D' THEN 'Digitação' WHEN 'P' THEN 'Processamento' WHEN 'R' THEN 'Rejeitada'
                           WHEN 'T' THEN 'Transmitida' WHEN 'V' THEN 'Validada' WHEN 'I' THEN 'Incompleta' END,
       N.SEQUENCIAL_NOTA_ENTRADA, N.SITUACAO, N.NOTA_ENTRADA, N.DATA_EMISSAO, N.SERIE
  FROM KALDO_VEN.MULTICTE_COMPLEMENTAR I
  JOIN KALDO_FIS.MDE_CONSULTARETORNO MDE ON MDE.CHAVE = I.CTE_CHAVE_ACESSO
  LEFT JOIN LATERAL (SELECT F1.CODIGO_FORNECEDOR, F1.CGC, F1.RAZAO_SOCIAL FROM KALDO_MAT.FORNECEDOR F1
                      WHERE F1.CGC = MDE.CNPJ_EMITENTE ORDER BY F1.CODIGO_FORNECEDOR LIMIT 1) F ON true
  LEFT JOIN LATERAL (SELECT C1.CODIGO_CLIENTE, C1.CGC, C1.RAZAO_SOCIAL FROM KALDO_FIN.CLIENTE C1
                      WHERE C1.CGC = MDE.CNPJ_EMITENTE ORDER BY C1.CODIGO_CLIENTE LIMIT 1) C ON true
  LEFT JOIN (SELECT NE.*, NE.NOTA_ENTRADA AS NUMERO_DOCUMENTO FROM KALDO_MAT.NOTA_ENTRADA NE) N
         ON N.CHAVE_ACESSO_NFE = I.CTE_CHAVE_ACESSO
 WHERE I.CTE_FINALIZADO = 0
   AND (CAST(:ELIMINAR_FILTRO_DATA AS integer) = 1
        OR CAST(I.CTE_DATA_EMISSAO AS date) BETWEEN CAST(:data_inicial AS date) AND CAST(:data_final AS date))
   /*FILTRO*/
 ORDER BY 2 DESC)";

QString S(const char* t) { return QString::fromUtf8(t); }

bool Complementar(TQuery* q) {
    return q->FieldByName(QStringLiteral("TIPO"))->AsString().toUpper() == QLatin1String("MULTICTE COMPLEMENTAR");
}

// A refusal of the tab's import: its text is stored in the row.
struct Parada {
    QString texto;
};

} // namespace

void TF_Nota_Entrada_Novo::CriaAbaMultiCTe() {
    Q_MultiCTE->SQL().SetText(S(kSqlMultiCTE));
    Q_MultiCTE->SetCachedUpdates(true);
    UpMultiCTE = Make<TUpdateSQL>(this, QStringLiteral("UpMultiCTE"));
    Q_MultiCTE->SetUpdateObject(UpMultiCTE);
    Q_MultiCTE->AfterOpen = [this](TDataSet*) {
        for (const char* c : {"CTE_DATA_EMISSAO", "emissao_nota_entrada"})
            if (auto* d = dynamic_cast<TDateTimeField*>(Q_MultiCTE->FindField(QString::fromLatin1(c))))
                d->SetDisplayFormat(QStringLiteral("dd/mm/yyyy"));
    };

    TWinControl* filtro = cxDataInicialMultiCTE->Parent();
    auto botao = [&](TSpeedButton*& b, const char* nome, const char* caption, const char* dica, int x,
                     void (TF_Nota_Entrada_Novo::*h)(TObject*)) {
        b = Make<TSpeedButton>(this, filtro, QString::fromLatin1(nome), {x, 14, 150, 28});
        b->SetCaption(S(caption));
        b->SetHint(S(dica));
        b->SetShowHint(true);
        b->OnClick = Method(this, h);
    };
    botao(btnPosicinarInconcistencia, "btnPosicinarInconcistencia", "Posicionar", "Posicionar na Inconsistência", 860,
          &TF_Nota_Entrada_Novo::btnPosicinarInconcistenciaClick);
    botao(btnImportarMultiCTE, "btnImportarMultiCTE", "Importar", "Importar Multi CTe", 1014,
          &TF_Nota_Entrada_Novo::btnImportarMultiCTEClick);
    pnlGerandoNota = Make<TPanel>(this, this, QStringLiteral("pnlGerandoNota"), {0, 0, 320, 60});
    pnlGerandoNota->SetColor(clWhite);
    pnlGerandoNota->SetCaption(QStringLiteral("Aguarde, criando nota!"));
    pnlGerandoNota->Font()->SetColor(clBlue);
    pnlGerandoNota->Font()->SetStyle(TFontStyles() << fsBold);
    pnlGerandoNota->SetVisible(false);

    TcxGridDBBandedTableView* v = view_MultiCTE;
    v->OptionsData()->SetInserting(false);
    v->OptionsData()->SetDeleting(false);
    v->OptionsData()->SetEditing(false);
    v->OptionsView()->SetGroupByBox(false);
    v->OptionsView()->SetColumnAutoWidth(true);
    v->Bands()->Add()->SetCaption(QStringLiteral("Multi CTe"));
    v->Bands()->Add()->SetCaption(QStringLiteral("Nota Entrada"));
    struct ColunaCte {
        const char* campo;
        const char* titulo;
        int banda, largura;
    };
    const ColunaCte colunas[] = {
        {"CTE_NUMERO", "Documento", 0, 70},          {"CTE_SERIE", "Série", 0, 40},
        {"CTE_CHAVE_ACESSO", "Chave de Acesso", 0, 320}, {"CTE_DATA_EMISSAO", "Data Emissão", 0, 110},
        {"DESCRICAO_CTE_SITUACAO", "Situação", 0, 90}, {"TIPO", "Tipo", 0, 130},
        {"CTE_LOG_ERROS", "Erro", 0, 250},           {"documento_nota_entrada", "Documento", 1, 70},
        {"serie_nota_entrada", "Série", 1, 40},      {"emissao_nota_entrada", "Data Emissão", 1, 90},
    };
    for (const ColunaCte& c : colunas) {
        auto* col = static_cast<TcxGridBandedColumn*>(v->CreateColumn(QStringLiteral("view_MultiCTE") + QString::fromLatin1(c.campo)));
        col->DataBinding()->SetFieldName(QString::fromLatin1(c.campo));
        col->SetCaption(S(c.titulo));
        col->SetWidth(c.largura);
        col->Position()->SetBandIndex(c.banda);
        if (QLatin1String(c.campo) == QLatin1String("CTE_CHAVE_ACESSO")) col->SetMinWidth(320);
        if (QLatin1String(c.campo) == QLatin1String("CTE_LOG_ERROS")) {
            auto* memo = col->SetPropertiesClass<TcxBlobEditProperties>();
            memo->SetReadOnly(true);
            col->Options()->SetShowEditButtons(isebAlways);
        }
    }
    v->OnDblClick = Method(this, &TF_Nota_Entrada_Novo::view_MultiCTEDblClick);
}

void TF_Nota_Entrada_Novo::GravaLogErroMultiCTE(double FProtocoloIntegracao, const QString& FMessage) {
    const bool comp = Q_MultiCTE->Active() && !Q_MultiCTE->IsEmpty() && Complementar(Q_MultiCTE);
    kaldo::GravaLogErroMultiCTE(FProtocoloIntegracao, FMessage, comp ? TTabelaMultiCTe::Complementar : TTabelaMultiCTe::Item);
}

void TF_Nota_Entrada_Novo::btnImportarMultiCTEClick(TObject* Sender) {
    TQuery* q = Q_MultiCTE;
    if (!q->Active() || q->IsEmpty()) return;
    const double protocolo = q->FieldByName(QStringLiteral("PROTOCOLO_INTEGRACAO"))->AsFloat();
    // The grid shows the stored error or the new note whatever happened.
    struct Pesquisa {
        TF_Nota_Entrada_Novo* f;
        TObject* s;
        ~Pesquisa() {
            try {
                f->btnLocalizaClick(s);
            } catch (...) {
            }
        }
    } pesquisa{this, Sender};
    try {
        // 1
        GravaLogErroMultiCTE(protocolo, QString());
        // 2
        if (!impostoEntradaAutomatico())
            throw Parada{S("É necessário ativar as Regras de Imposto Automático para realizar a importação do Multi Cte")};
        // 3
        const TDateTime emissao = q->FieldByName(QStringLiteral("CTE_DATA_EMISSAO"))->AsDateTime();
        const Variant inicio = inicioImpostoEntradaAutomatico();
        if (!VarIsNull(inicio) && std::floor(emissao) < std::floor(inicio.toDouble()))
            throw Parada{S("Data de Emissão é \"anterior\" a data de ativação das Regras de Imposto Automático")};
        // 4
        const double empresa = EmpresaSelecionada();
        AbreParametroMultiCte(empresa);
        TQuery* p = Q_ParametroMultiCte;
        auto num = [p](const char* c) { return p->IsEmpty() ? 0.0 : p->FieldByName(QString::fromLatin1(c))->AsFloat(); };
        auto txt = [p](const char* c) { return p->IsEmpty() ? QString() : p->FieldByName(QString::fromLatin1(c))->AsString(); };
        const bool comp = Complementar(q);
        id_categoria_MultiCTe = num(comp ? "MULTICTE_COMP_CATEGORIA" : "MULTICTE_CATEGORIA");
        // 5-7
        const char* const verifique = "\nVerifique em: Parâmetros Módulo de Vendas -> Aba \"Multi CTe\" -> ";
        if (id_categoria_MultiCTe == 0)
            throw Parada{S("Não foi configurado uma \"Categoria de Entrada\" para a importação do Multi Cte!") + S(verifique) +
                         S("\"Categoria CTe\".")};
        if (num("MULTICTE_CONTA_CONTABIL") == 0)
            throw Parada{S("Não foi configurado uma \"Conta Contábil\" para a importação do Multi Cte!") + S(verifique) +
                         S("Distribuição Financeira -> \"Conta Contábil\".")};
        if (num("POSSUI_CENTRO_CUSTO") == 1 && num("MULTICTE_OBJETO_CUSTO") == 0)
            throw Parada{S("Não foi configurado um \"Objeto de Custo\" para a importação do Multi Cte!") + S(verifique) +
                         S("Distribuição Financeira -> \"Objeto de Custo\".")};
        TImportacaoMultiCTe cte;
        cte.Empresa = empresa;
        cte.Chave = q->FieldByName(QStringLiteral("CTE_CHAVE_ACESSO"))->AsString();
        TField* xml = q->FieldByName(QStringLiteral("CTE_XML"));
        cte.TemXml = !xml->IsNull() && !xml->AsString().isEmpty();
        cte.Xml = xml->AsString();
        // A version the mapping screens do not read: its readable text in the
        // log and in the row.
        if (cte.TemXml) {
            QString versao;
            try {
                VersaoXml(cte.Xml, QStringLiteral("CTE"), versao);
            } catch (const Exception& e) {
                throw Parada{QStringLiteral("Erro ao importar XML: ") + e.Message() + QStringLiteral(" - Chave de Acesso: ") + cte.Chave};
            }
            if (versao != QLatin1String("3.00") && versao != QLatin1String("4.00")) {
                const QString texto = S("Versão de XML não suportada! Apenas permitida versão 4.00 do layout da NFe!");
                ExibeLog(texto, clRed);
                throw Parada{texto};
            }
            try {
                VerificaXMLRecebido(cte.Xml, false, QStringLiteral("da chave de acesso ") + cte.Chave.trimmed());
            } catch (const Exception& e) {
                throw Parada{QStringLiteral("Erro ao importar XML: ") + e.Message() + QStringLiteral(" - Chave de Acesso: ") + cte.Chave};
            }
        }
        cte.DataEmissao = emissao;
        cte.DataEntrada = emissao;
        cte.Categoria = id_categoria_MultiCTe;
        cte.Conta = txt("CONTA").toDouble();
        cte.ObjetoCusto = num("MULTICTE_OBJETO_CUSTO");
        cte.DescricaoConta = txt("DESCR_CONTA_CONTABIL_MC");
        cte.DescricaoObjetoCusto = txt("DESCR_OBJETO_CUSTO_MC");
        cte.Protocolo = protocolo;
        cte.Tabela = comp ? TTabelaMultiCTe::Complementar : TTabelaMultiCTe::Item;
        // 8
        pnlGerandoNota->SetLeft((ClientWidth() - pnlGerandoNota->Width()) / 2);
        pnlGerandoNota->SetTop((ClientHeight() - pnlGerandoNota->Height()) / 2);
        pnlGerandoNota->SetVisible(true);
        pnlGerandoNota->BringToFront();
        pnlGerandoNota->Repaint();
        struct Esconde {
            TPanel* p;
            ~Esconde() { p->SetVisible(false); }
        } esconde{pnlGerandoNota};
        ImportaMultiCTe(cte);
    } catch (const Parada& p) {
        GravaLogErroMultiCTE(protocolo, p.texto);
    } catch (const EAbort&) {
        throw;
    } catch (const Exception& e) {
        GravaLogErroMultiCTE(protocolo, e.Message());
    }
}

void TF_Nota_Entrada_Novo::view_MultiCTEDblClick(TObject* Sender) { btnPosicinarInconcistenciaClick(Sender); }

void TF_Nota_Entrada_Novo::btnPosicinarInconcistenciaClick(TObject* Sender) {
    TQuery* q = Q_MultiCTE;
    if (!q->Active() || q->IsEmpty()) return;
    const QString chave = q->FieldByName(QStringLiteral("CTE_CHAVE_ACESSO"))->AsString();
    const bool semNota = q->FieldByName(QStringLiteral("SEQUENCIAL_NOTA_ENTRADA"))->IsNull();
    const QString situacao = q->FieldByName(QStringLiteral("SITUACAO_NOTA_ENTRADA"))->AsString();
    struct Restaura {
        TF_Nota_Entrada_Novo* f;
        int campo, operador;
        QString texto;
        ~Restaura() {
            f->ComboCampo->SetItemIndex(campo);
            f->ComboOperador->SetItemIndex(operador);
            f->Word_Search->SetText(texto);
        }
    } restaura{this, ComboCampo->ItemIndex(), ComboOperador->ItemIndex(), Word_Search->Text()};
    ComboCampo->SetItemIndex(ComboCampo->Items()->IndexOf(QStringLiteral("Chave de Acesso")));
    ComboOperador->SetItemIndex(ComboOperador->Items()->IndexOf(QStringLiteral("=")));
    Word_Search->SetText(chave);
    if (semNota) {
        pgPrincipal->SetActivePage(tsImportacaoXML);
        btnLocalizaClick(Sender);
        return;
    }
    pgPrincipal->SetActivePage(tsNotasEntrada);
    btnLocalizaClick(Sender);
    if ((situacao == QLatin1String("A") || situacao == QLatin1String("D")) && !Q_Nota_Entrada->IsEmpty())
        B_AlteraClick(Sender);
}

} // namespace kaldo
