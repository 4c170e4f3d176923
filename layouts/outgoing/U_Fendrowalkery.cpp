#include "layouts/outgoing/U_Fendrowalkery.h"

#include "core/U_KALDO_Consultas.h"
#include "invoiced_notes/U_Nota_Faturada.h"
#include "layouts/outgoing/U_Leiaute_Ajudas.h"
#include "layouts/outgoing/U_Leiaute_Nota_Saida.h"
#include "layouts/outgoing/U_Leiaute_Um_Trabalho.h"
#include "platform/db/db.h"
#include "platform/print/RDprint.h"
#include "platform/sys/Formats.h"

namespace kaldo {

using namespace vcl;
using namespace leiaute;

namespace {

// Whether the note's order is billed by a collection species ('CO').
bool Cobranca(TDataSet* nota) {
    TQuery q;
    q.SetDatabaseName(QStringLiteral("Data_Base"));
    q.SQL().SetText(QStringLiteral("SELECT /*PRG#4492*/ 1\n"
                                   "  FROM KALDO_VEN.PEDIDO P, KALDO_FIN.ESPECIE_COBRANCA E\n"
                                   " WHERE E.ID_ESPECIE_COBRANCA = P.ID_ESPECIE_COBRANCA\n"
                                   "   AND E.TIPO = 'CO'\n"
                                   "   AND P.SEQUENCIAL_PEDIDO = :sequencial_pedido"));
    q.ParamByName(QStringLiteral("sequencial_pedido")).SetAsFloat(Num(nota, "sequencial_pedido"));
    q.Open();
    return !q.IsEmpty();
}

void Pagina(TF_Nota_Faturada& f, TRDprint& rd, const QString& calculo, const QString& numero) {
    TQuery* nota = f.Q_Imprime_Nota;
    // Heading and customer.
    rd.Imp(2, 60, QStringLiteral("XX"));
    rd.Imp(2, 86, numero);
    rd.Imp(7, 2, Txt(nota, "DESCRICAO_NATUREZA_OPERACAO").left(28));
    rd.Imp(7, 30, Txt(nota, "CODIGO_NATUREZA_OPERACAO"));
    rd.Imp(10, 2, Txt(nota, "NOME_ENTIDADE_CLIENTE"));
    rd.Imp(10, 62, DocumentoCliente(Txt(nota, "CGC_CLIENTE"), Txt(nota, "tipo_pessoa")));
    rd.Imp(10, 86, Data(nota, "DATA_EMISSAO"));
    rd.Imp(12, 2, Txt(nota, "ENDERECO_CLIENTE"));
    rd.Imp(12, 52, Txt(nota, "BAIRRO_CLIENTE"));
    rd.Imp(12, 73, Txt(nota, "CEP_CLIENTE"));
    rd.Imp(12, 86, Data(nota, "DATA_SAIDA"));
    rd.Imp(14, 2, Txt(nota, "CIDADE_CLIENTE"));
    rd.Imp(14, 37, Txt(nota, "FONE_CLIENTE"));
    rd.Imp(14, 56, Txt(nota, "UF_CLIENTE"));
    rd.Imp(14, 62, InscricaoFormatada(nota));
    rd.Imp(14, 86, HoraServidor());
    // The seal line reads the parameters the screen (or the previous note) left open.
    if (Num(f.Q_Parametros, "utiliza_selo_fiscal") == 1)
        rd.Imp(15, 10, QStringLiteral("ESTA NF ACOMPANHA SELO FISCAL N. ") + Txt(nota, "SELO_FISCAL"));

    // Items, all of them, one a line.
    AbreItens(f, calculo);
    TQuery* item = f.Q_Item_Nota;
    int linha = 23, linhas = 0;
    QString tipoFrete;
    double ultimaQuantidade = 0;
    for (; !item->Eof(); item->Next(), ++linha, ++linhas) {
        rd.Imp(linha, 1, f.RetRec(FormatFloat(QStringLiteral("#####"), Num(item, "CODIGO_PRODUTO")), 5));
        rd.Imp(linha, 7, Txt(item, "DESCRICAO").left(40));
        rd.Imp(linha, 50, Txt(item, "CODIGO_SITUACAO_TRIBUTARIA"));
        rd.Imp(linha, 54, Txt(item, "CODIGO_UNIDADE_MEDIDA").left(3));
        rd.Imp(linha, 56, f.RetRec(FormatFloat(QStringLiteral("00#.###"), Num(item, "QUANTIDADE")), 7));
        rd.Imp(linha, 64, f.RetRec(FormatFloat(QStringLiteral("#####.00"), Num(item, "PESO_LIQUIDO")), 6));
        rd.Imp(linha, 72, f.RetRec(FormatFloat(QStringLiteral("###,##0.00"), Num(item, "VALOR_UNITARIO")), 8));
        rd.Imp(linha, 83, f.RetRec(Moeda(Num(item, "TOTAL_ITEM")), 10));
        rd.Imp(linha, 94, FormatFloat(QStringLiteral("#0"), Num(item, "ALIQUOTA_ICMS")));
        tipoFrete = Txt(item, "tipo_frete");
        ultimaQuantidade = Num(item, "QUANTIDADE");
    }

    // Body remarks, wrapped, without limit.
    if (!nota->FieldByName(QStringLiteral("OBSERVACOES_CORPO"))->IsNull()) {
        int l = LinhaObservacaoCorpo(linhas, 34);
        for (const QString& parte : QuebraObservacao(Txt(nota, "OBSERVACOES_CORPO"), 61)) rd.Imp(l++, 11, parte);
    }
    if (!nota->FieldByName(QStringLiteral("observacoes"))->IsNull()) rd.Imp(38, 40, Txt(nota, "observacoes"));

    // The further statements of the note.
    AbreObservacao(f);
    const QString freteTotais = FreteRodape(f, nota, tipoFrete);
    TQuery* peso = f.Q_PesoNota;
    peso->Close();
    peso->ParamByName(QStringLiteral("SEQUENCIAL_NOTA_SAIDA")).SetAsFloat(Num(nota, "SEQUENCIAL_NOTA_SAIDA"));
    peso->Open();

    // Amounts.
    ImprimeTotais(rd, nota, freteTotais, 40, 42, {8, 24, 50, 70, 82}, true);
    // Carrier and volumes.
    rd.Imp(45, 2, Txt(nota, "razao_social_transportadora"));
    rd.Imp(45, 55, Txt(nota, "tipo_frete"));
    rd.Imp(45, 59, Txt(nota, "PLACA_VEICULO"));
    rd.Imp(45, 75, Txt(nota, "cgc_transportadora"));
    rd.Imp(47, 2, Txt(nota, "endereco_transportadora"));
    rd.Imp(47, 48, Txt(nota, "cidade_transportadora"));
    rd.Imp(47, 70, Txt(nota, "uf_transportadora"));
    rd.Imp(47, 75, Txt(nota, "inscricao_estadual_transp"));
    rd.Imp(49, 10, Txt(nota, "quantidade_volumes"));
    rd.Imp(49, 20, ultimaQuantidade <= 1 ? Txt(nota, "especie_volumes") : QStringLiteral("DIVERSOS"));
    rd.Imp(49, 67, FormatFloat(QStringLiteral("###.000"), Num(nota, "peso_bruto")));
    rd.Imp(49, 84, FormatFloat(QStringLiteral("###.000"), Num(peso, "peso_liquido")));

    // Additional remarks on lines 52 to 55; what does not fit is dropped.
    int l = 52;
    for (TQuery* obs = f.Q_Observacao; !obs->Eof() && l <= 55; obs->Next())
        for (const QString& parte : QuebraObservacao(Txt(obs, "observacao"), 61)) {
            if (l > 55) break;
            rd.ImpF(l++, 2, parte, comp17);
        }
    // The due dates of a collection order, below the plant statement when there is one.
    const double empresa = Num(nota, "Codigo_Empresa"), categoria = Num(nota, "Categoria_pedido_nota");
    if (Cobranca(nota)) {
        TQuery* fatura = f.Q_Fatura;
        fatura->Close();
        fatura->ParamByName(QStringLiteral("Sequencial_Nota_Saida")).SetAsFloat(Num(nota, "SEQUENCIAL_NOTA_SAIDA"));
        fatura->Open();
        QString venc = QStringLiteral("Venc. ");
        for (fatura->First(); !fatura->Eof(); fatura->Next()) venc += Data(fatura, "data_vencimento") + QStringLiteral("  ");
        const bool declaracao = empresa == 2 || (empresa == 1 && categoria < 210);
        rd.ImpF(declaracao ? 55 : 57, 1, venc, comp17);
    }
    // The plant statement of companies 1 and 2.
    for (int n = 1; n <= 2; ++n) {
        const QString texto = Declaracao(empresa, categoria, n);
        if (!texto.isEmpty()) rd.Imp(55 + n, 1, texto);
    }
    // The stub.
    rd.Imp(61, 54, QStringLiteral("RG:"));
    rd.Imp(61, 86, numero);
    rd.Imp(63, 20, Txt(nota, "NOME_CLIENTE"));
    rd.Imp(63, 75, QStringLiteral("R$ ") + Moeda(Num(nota, "valor_total")));
}

} // namespace

void Impressao_Nota_Saida_Fendrowalkery(TF_Nota_Faturada** F_Nota_Faturada) {
    if (!F_Nota_Faturada || !*F_Nota_Faturada) throw Exception(QStringLiteral("Tela de notas faturadas não informada"));
    TF_Nota_Faturada& f = **F_Nota_Faturada;
    const QString calculo = VarToStr(BuscaConfiguracao(QStringLiteral("calculo_faturamento")));
    TRDprint& rd = *f.RDprint;
    rd.SetTamanhoQteLinhas(66);
    rd.SetTamanhoQteColunas(166);
    rd.SetFonteTamanhoPadrao(S12cpp);

    TExecucaoNotas execucao(f, rd);   // drops the job an error or a refused set-up leaves open
    rd.Abrir();
    if (!rd.Setup()) Abort();
    // A preview can print (its print button stays), so a previewed note is
    // written back like a printed one.
    execucao.SelecionaChaveZero();
    TQuery* nota = f.Q_Imprime_Nota;
    while (!nota->Eof()) {
        TNotaDoTrabalho numeracao(f, false);
        Pagina(f, rd, calculo, FormatFloat(QStringLiteral("000000"), numeracao.Numero()));
        numeracao.Grava();
        nota->Next();
        if (!nota->Eof()) rd.Novapagina();
    }
    nota->Close();
    rd.Fechar();
}

} // namespace kaldo
