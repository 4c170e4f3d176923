#include "layouts/outgoing/U_Calmquin.h"

#include "core/U_KALDO_Consultas.h"
#include "invoiced_notes/U_Nota_Faturada.h"
#include "layouts/outgoing/U_Leiaute_Ajudas.h"
#include "layouts/outgoing/U_Leiaute_Nota_Saida.h"
#include "layouts/outgoing/U_Leiaute_Um_Trabalho.h"
#include "platform/db/db.h"
#include "platform/print/RDprint.h"
#include "platform/sys/Formats.h"
#include "platform/ui/Dialogs.h"

namespace kaldo {

using namespace vcl;
using namespace leiaute;

namespace {

void Pagina(TF_Nota_Faturada& f, TRDprint& rd, const QString& calculo, const QString& numero) {
    TQuery* nota = f.Q_Imprime_Nota;
    // Heading and customer.
    rd.ImpF(3, 60, QStringLiteral("XX"), normal);
    rd.ImpF(3, 86, numero, normal);
    rd.ImpF(8, 2, Txt(nota, "CODIGO_NATUREZA_OPERACAO") + u'-' + Txt(nota, "DESCRICAO_NATUREZA_OPERACAO").left(25), normal);
    rd.ImpF(8, 30, Txt(nota, "CODIGO_NATUREZA_OPERACAO"), normal);
    rd.ImpF(11, 2, Txt(nota, "NOME_ENTIDADE_CLIENTE"), normal);
    rd.ImpF(11, 62, DocumentoCliente(Txt(nota, "CGC_CLIENTE"), Txt(nota, "tipo_pessoa")), normal);
    rd.ImpF(11, 85, Data(nota, "DATA_EMISSAO"), normal);
    rd.ImpF(13, 2, Txt(nota, "ENDERECO_CLIENTE"), normal);
    rd.ImpF(13, 53, Txt(nota, "BAIRRO_CLIENTE"), normal);
    rd.ImpF(13, 73, Txt(nota, "CEP_CLIENTE"), normal);
    rd.ImpF(13, 85, Data(nota, "DATA_SAIDA"), normal);
    rd.Imp(14, 86, HoraServidor());
    rd.ImpF(15, 2, Txt(nota, "CIDADE_CLIENTE"), normal);
    rd.ImpF(15, 38, Txt(nota, "FONE_CLIENTE"), normal);
    rd.ImpF(15, 57, Txt(nota, "UF_CLIENTE"), normal);
    rd.ImpF(15, 62, InscricaoFormatada(nota), normal);
    // The seal line reads the parameters the screen (or the previous note) left open.
    if (Num(f.Q_Parametros, "utiliza_selo_fiscal") == 1)
        rd.ImpF(16, 10, QStringLiteral("ESTA NF ACOMPANHA SELO FISCAL N. ") + Txt(nota, "SELO_FISCAL"), normal);

    // Items, all of them, one a line.
    AbreItens(f, calculo);
    TQuery* item = f.Q_Item_Nota;
    int linha = 19, linhas = 0;
    QString tipoFrete;
    double ultimaQuantidade = 0;
    for (; !item->Eof(); item->Next(), ++linha, ++linhas) {
        rd.ImpF(linha, 1, f.RetRec(FormatFloat(QStringLiteral("####"), Num(item, "CODIGO_PRODUTO")), 5), comp12);
        rd.ImpF(linha, 7, Txt(item, "DESCRICAO").left(40), comp12);
        rd.ImpF(linha, 51, Txt(item, "CODIGO_SITUACAO_TRIBUTARIA"), comp12);
        rd.ImpF(linha, 55, Txt(item, "CODIGO_UNIDADE_MEDIDA").left(2), comp12);
        rd.ImpF(linha, 57, f.RetRec(FormatFloat(QStringLiteral("00#.###"), Num(item, "QUANTIDADE")), 7), comp12);
        rd.ImpF(linha, 65, f.RetRec(FormatFloat(QStringLiteral("#####.00"), Num(item, "PESO_LIQUIDO")), 6), comp12);
        rd.ImpF(linha, 72, f.RetRec(FormatFloat(QStringLiteral("###,##0.00"), Num(item, "VALOR_UNITARIO")), 8), comp12);
        rd.ImpF(linha, 83, f.RetRec(Moeda(Num(item, "TOTAL_ITEM")), 10), comp12);
        rd.ImpF(linha, 94, FormatFloat(QStringLiteral("#0"), Num(item, "ALIQUOTA_ICMS")), comp12);
        tipoFrete = Txt(item, "tipo_frete");
        ultimaQuantidade = Num(item, "QUANTIDADE");
    }

    // Body remarks, wrapped, without limit.
    if (!nota->FieldByName(QStringLiteral("OBSERVACOES_CORPO"))->IsNull()) {
        int l = LinhaObservacaoCorpo(linhas, 35);
        for (const QString& parte : QuebraObservacao(Txt(nota, "OBSERVACOES_CORPO"), 61)) rd.Imp(l++, 11, parte);
    }
    if (!nota->FieldByName(QStringLiteral("observacoes"))->IsNull()) rd.Imp(39, 40, Txt(nota, "observacoes"));

    // The further statements of the note.
    AbreObservacao(f);
    const QString freteTotais = FreteRodape(f, nota, tipoFrete);
    TQuery* peso = f.Q_PesoNota;
    peso->Close();
    peso->ParamByName(QStringLiteral("SEQUENCIAL_NOTA_SAIDA")).SetAsFloat(Num(nota, "SEQUENCIAL_NOTA_SAIDA"));
    peso->Open();

    // Amounts.
    ImprimeTotais(rd, nota, freteTotais, 41, 43, {8, 24, 50, 70, 82}, true, normal);
    // Carrier and volumes.
    rd.ImpF(46, 2, Txt(nota, "razao_social_transportadora"), normal);
    rd.ImpF(46, 56, Txt(nota, "tipo_frete"), normal);
    rd.ImpF(46, 59, Txt(nota, "PLACA_VEICULO"), normal);
    const QString cgc = Txt(nota, "cgc_transportadora");
    rd.ImpF(46, 75, cgc.size() == 14 ? DocumentoCliente(cgc, QStringLiteral("J")) : cgc, normal);
    rd.ImpF(48, 2, Txt(nota, "endereco_transportadora"), normal);
    rd.ImpF(48, 48, Txt(nota, "cidade_transportadora").left(18), normal);
    rd.ImpF(48, 71, Txt(nota, "uf_transportadora"), normal);
    rd.ImpF(48, 75, Txt(nota, "inscricao_estadual_transp"), normal);
    rd.ImpF(50, 10, Txt(nota, "quantidade_volumes"), normal);
    rd.ImpF(50, 20, ultimaQuantidade <= 1 ? Txt(nota, "especie_volumes") : QStringLiteral("DIVERSOS"), normal);
    rd.ImpF(50, 67, FormatFloat(QStringLiteral("###.000"), Num(nota, "peso_bruto")), normal);
    rd.ImpF(50, 84, FormatFloat(QStringLiteral("###.000"), Num(peso, "peso_liquido")), normal);

    // Additional remarks on lines 53 to 56; what does not fit is dropped.
    int l = 53;
    for (TQuery* obs = f.Q_Observacao; !obs->Eof() && l <= 56; obs->Next())
        for (const QString& parte : QuebraObservacao(Txt(obs, "observacao"), 61)) {
            if (l > 56) break;
            rd.ImpF(l++, 2, parte, comp17);
        }
    // The plant statement of companies 1 and 2.
    const double empresa = Num(nota, "Codigo_Empresa"), categoria = Num(nota, "Categoria_pedido_nota");
    for (int n = 1; n <= 2; ++n) {
        const QString texto = Declaracao(empresa, categoria, n);
        if (!texto.isEmpty()) rd.ImpF(56 + n, 1, texto, comp12);
    }
    // The stub.
    rd.ImpF(62, 54, QStringLiteral("RG:"), comp12);
    rd.ImpF(62, 86, numero, comp12);
    rd.ImpF(64, 20, Txt(nota, "NOME_CLIENTE"), comp12);
    rd.ImpF(64, 75, QStringLiteral("R$ ") + Moeda(Num(nota, "valor_total")), comp12);
}

} // namespace

void Impressao_Nota_Saida_Calmquin(TF_Nota_Faturada** F_Nota_Faturada) {
    if (!F_Nota_Faturada || !*F_Nota_Faturada) throw Exception(QStringLiteral("Tela de notas faturadas não informada"));
    TF_Nota_Faturada& f = **F_Nota_Faturada;
    const QString calculo = VarToStr(BuscaConfiguracao(QStringLiteral("calculo_faturamento")));
    // Only the dialog's answer counts: nothing chosen in it reaches the component.
    if (!f.PrintDialog1->Execute()) return;
    TRDprint& rd = *f.RDprint4;
    rd.SetTamanhoQteLinhas(66);
    rd.SetTamanhoQteColunas(96);
    rd.SetFonteTamanhoPadrao(S12cpp);

    TExecucaoNotas execucao(f, rd);   // drops the job an error leaves open
    rd.Abrir();
    execucao.SelecionaChaveZero();
    TQuery* nota = f.Q_Imprime_Nota;
    while (!nota->Eof()) {
        TNotaDoTrabalho numeracao(f, true);
        Pagina(f, rd, calculo, NumeroSeisDigitos(numeracao.Numero()));
        numeracao.Grava();
        nota->Next();
        if (!nota->Eof()) rd.Novapagina();
    }
    nota->Close();
    rd.Fechar();
}

} // namespace kaldo
