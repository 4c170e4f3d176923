#include "layouts/outgoing/U_Quenida.h"

#include "core/Rotinas.h"
#include "core/U_KALDO_Consultas.h"
#include "invoiced_notes/U_Nota_Faturada.h"
#include "layouts/outgoing/U_Leiaute_Segunda_Familia.h"
#include "platform/db/db.h"
#include "platform/print/RDprint.h"
#include "platform/sys/Currency.h"
#include "platform/sys/Formats.h"
#include "platform/sys/Settings.h"

namespace kaldo {

using namespace vcl;
using namespace leiaute;

namespace {

const TMembroSegundaFamilia kQuenida = {
    .dialogo = TDialogoMembro::PrintDialog,
    .pagina = {},
    .trabalho = TTrabalhoMembro::Um,
    .numero = TNumeroMembro::Sequencia,
    .atualizacao = TAtualizacaoMembro::NotaC,
};

QString Picture(const char* picture, double valor) { return FormatFloat(QString::fromLatin1(picture), valor); }

// The item columns of the form without and with the IPI columns.
struct TColunasQuenida {
    int peso, situacao, unidade, quantidade, unitario, total, aliquota, aliquotaIpi, valorIpi;
};
// A zero aliquotaIpi doubles as the flag that the form has no IPI columns. The IPI set moves the
// other columns to the left to make room: the item total goes from 147 to 127.
constexpr TColunasQuenida kSemIpi{77, 92, 97, 105, 121, 147, 159, 0, 0};
constexpr TColunasQuenida kComIpi{70, 86, 92, 95, 103, 127, 142, 148, 154};

void ImprimeCabecalho(TNotaSegundaFamilia& n) {
    TRDprint& rd = n.rd;
    TDataSet* nota = n.nota;
    TDataSet* par = n.f.Q_Parametros;
    const double tipoNota = Num(par, "imprime_tipo_nota");
    // Parameter values 1 and 3 set this mark; any other value leaves the box blank.
    if (tipoNota == 1 || tipoNota == 3) rd.Imp(8, 105, QStringLiteral("XX"));
    rd.ImpF(7, 148, Picture("000000", n.numero), expandido);
    rd.ImpF(14, 5, Txt(nota, "DESCRICAO_NATUREZA_OPERACAO").left(40), comp17);
    rd.Imp(14, 48, Txt(nota, "CODIGO_NATUREZA_OPERACAO"));
    rd.Imp(17, 5, Txt(nota, "NOME_CLIENTE"));
    rd.Imp(17, 115, CpfCnpj(Txt(nota, "CGC_CLIENTE"), Txt(nota, "tipo_pessoa")));
    rd.Imp(17, 150, Data(nota, "DATA_EMISSAO"));
    rd.Imp(19, 5, Txt(nota, "ENDERECO_CLIENTE"));
    rd.Imp(19, 85, Txt(nota, "BAIRRO_CLIENTE"));
    rd.Imp(19, 128, Txt(nota, "CEP_CLIENTE"));
    rd.Imp(19, 150, Data(nota, "DATA_SAIDA"));
    rd.Imp(21, 5, Txt(nota, "CIDADE_CLIENTE"));
    rd.Imp(21, 70, Txt(nota, "FONE_CLIENTE"));
    rd.Imp(21, 98, Txt(nota, "UF_CLIENTE"));
    // Whoever is not of type J is printed as ISENTO, even if a registration is stored.
    rd.Imp(21, 120, Txt(nota, "tipo_pessoa") != QLatin1String("J") ? QStringLiteral("ISENTO")
                                                                    : Txt(nota, "INSCRICAO_ESTADUAL_CLIENTE"));
    if (Num(par, "utiliza_selo_fiscal") == 1)
        rd.Imp(24, 9, QStringLiteral("ESTA NF ACOMPANHA SELO FISCAL N. ") + Txt(nota, "SELO_FISCAL"));
    rd.Imp(26, 65, QStringLiteral("NCM"));
}

// The item rows from line 28; returns how many printed, the subtotal and the
// last row's freight type.
struct TItens {
    int linhas = 0;
    // Taken from TOTAL_PRODUTOS of the last row when the query has that field, otherwise the sum
    // of the rows. It is the base of the promotional discount.
    double subtotal = 0;
    QString tipoFrete;
};

// Reopens the item query for this note and prints one line per row. For METODO_C and METODO_F the
// query text is first replaced by that of Q_Item_Nota_MetodoC; the parameter is set after that,
// because it belongs to the text in force.
TItens ImprimeItens(TNotaSegundaFamilia& n) {
    TF_Nota_Faturada& f = n.f;
    TRDprint& rd = n.rd;
    TQuery* item = f.Q_Item_Nota;
    item->Close();
    if (n.calculo == QLatin1String("METODO_C") || n.calculo == QLatin1String("METODO_F")) {
        item->SQL().Clear();
        item->SQL().SetText(f.Q_Item_Nota_MetodoC->SQL().Text());
    }
    item->ParamByName(QStringLiteral("sequencial_nota_saida")).SetAsFloat(Num(n.nota, "SEQUENCIAL_NOTA_SAIDA"));
    item->Open();
    // Under another method the designed text has no NCM and no products' total.
    TField* ncm = item->FindField(QStringLiteral("CODIGO_NCM"));
    TField* totalProdutos = item->FindField(QStringLiteral("TOTAL_PRODUTOS"));
    const TColunasQuenida& c = Num(f.Q_Parametros, "IMPRIME_IPI_NOTA") == 1 ? kComIpi : kSemIpi;
    TItens r;
    Currency soma;
    for (item->First(); !item->Eof(); item->Next()) {
        const int l = 28 + r.linhas;
        rd.Imp(l, 5, f.RetRec(Picture("#######", Num(item, "CODIGO_PRODUTO")), 7));
        rd.Imp(l, 15, Txt(item, "DESCRICAO").left(40));
        rd.Imp(l, 60, f.RetRec(ncm ? ncm->AsString() : QString(), 8));
        rd.Imp(l, c.peso, f.RetRec(Picture("#,###,###.000", Num(item, "PESO_LIQUIDO")), 12));
        rd.Imp(l, c.situacao, Txt(item, "CODIGO_SITUACAO_TRIBUTARIA"));
        rd.Imp(l, c.unidade, Txt(item, "CODIGO_UNIDADE_MEDIDA").left(3));
        rd.Imp(l, c.quantidade, f.RetRec(Picture("00#.###", Num(item, "QUANTIDADE")), 7));
        rd.Imp(l, c.unitario, f.RetRec(Moeda(Num(item, "VALOR_UNITARIO")), 10));
        rd.Imp(l, c.total, f.RetRec(Moeda(Num(item, "TOTAL_ITEM")), 10));
        rd.Imp(l, c.aliquota, Picture("##0.00", Num(item, "ALIQUOTA_ICMS")));
        // Column 0 means the form has no IPI columns, so both values are skipped.
        if (c.aliquotaIpi) {
            rd.Imp(l, c.aliquotaIpi, Picture("##0.00", Num(item, "ALIQUOTA_IPI")));
            rd.Imp(l, c.valorIpi, AlinhaDireita(Picture("##0.00", Num(item, "VALOR_IPI")), 8));
        }
        // Summed as Currency so that binary rounding errors do not build up over the rows.
        soma += Currency(Num(item, "TOTAL_ITEM"));
        // Overwritten on each row, so the last one wins. It stays empty for an invoice without
        // items, and that empty value is then what AbreFrete receives.
        r.tipoFrete = Txt(item, "tipo_frete");
        if (totalProdutos) r.subtotal = totalProdutos->AsFloat();
        ++r.linhas;
    }
    if (!totalProdutos) r.subtotal = soma.ToDouble();
    return r;
}

// The discount block and the remarks; returns the line after the remarks.
int ImprimeDescontoEObservacoes(TNotaSegundaFamilia& n, const TItens& itens) {
    TRDprint& rd = n.rd;
    TDataSet* nota = n.nota;
    int desconto = 35, observacoes = 39;
    if (itens.linhas == 10) {
        desconto = 28 + itens.linhas;
        observacoes = desconto;
    } else if (itens.linhas == 11 || itens.linhas == 12) {
        desconto = 36;
    } else if (itens.linhas >= 13) {
        desconto = 37;
        observacoes = 41;
    }
    const double percentual = Num(nota, "DESCONTO_PROMOCIONAL");
    // A zero or negative percentage prints no block, and the remarks keep the line chosen above.
    if (percentual > 0) {
        const Currency subtotal(itens.subtotal);
        // A subtotal of 1000.00 at 5 percent gives a discount of 50.00. The total printed below it
        // is the stored valor_total and is not worked out from these two figures.
        const Currency valor = subtotal * Currency(percentual) / Currency(100);
        rd.Imp(desconto, 121, QStringLiteral("SUBTOTAL.........: "));
        rd.Imp(desconto, 147, n.f.RetRec(Moeda(subtotal.ToDouble()), 10));
        rd.Imp(desconto + 1, 121, QStringLiteral("DESCONTO (") + Picture("##0.00", percentual) + QStringLiteral("%) :"));
        rd.Imp(desconto + 1, 147, n.f.RetRec(Moeda(valor.ToDouble()), 10));
        rd.Imp(desconto + 2, 147, QStringLiteral("................. "));
        rd.Imp(desconto + 3, 121, QStringLiteral("VALOR TOTAL......: "));
        rd.Imp(desconto + 3, 147, n.f.RetRec(Moeda(Num(nota, "valor_total")), 10));
        if (itens.linhas == 10) observacoes = desconto + 3;
    }
    // Holds the running line that the invoice's own remark and the query's remarks share, so that
    // they follow one another.
    TCorpo corpo;
    corpo.linha = observacoes;
    TField* corpoNota = nota->FieldByName(QStringLiteral("OBSERVACOES_CORPO"));
    if (!corpoNota->IsNull()) ImprimeObservacao(rd, corpo, corpoNota->AsString(), 150, 9);
    AbreObservacao(n.f);
    TQuery* obs = n.f.Q_Observacao;
    for (obs->First(); !obs->Eof(); obs->Next()) ImprimeObservacao(rd, corpo, Txt(obs, "OBSERVACAO"), 139, 9);
    return corpo.linha;
}

// Needs the parameter and item-weight queries open. Its lines are fixed, whatever the number of
// items or remarks above.
void ImprimeRodapeFixo(TNotaSegundaFamilia& n, double frete, bool soap) {
    TRDprint& rd = n.rd;
    TDataSet* nota = n.nota;
    TF_Nota_Faturada& f = n.f;
    const bool ipi = Num(f.Q_Parametros, "IMPRIME_IPI_NOTA") == 1;
    const QString zero = QStringLiteral("0,00");
    if (!nota->FieldByName(QStringLiteral("observacoes"))->IsNull()) rd.Imp(43, 45, Txt(nota, "observacoes"));
    const bool substituicao = Num(nota, "BASE_ICMS_SUBSTITUICAO") > 0 && !soap;
    rd.Imp(45, 26, substituicao ? zero : Moeda(Num(nota, "BASE_ICMS")));
    // The ICMS value also requires destaca_icms to be 1; the base beside it does not.
    rd.Imp(45, 60, substituicao || Num(nota, "destaca_icms") != 1 ? zero : Moeda(Num(nota, "IMPOSTO_ICMS")));
    rd.Imp(45, 85, Moeda(Num(nota, "BASE_ICMS_SUBSTITUICAO")));
    rd.Imp(45, ipi ? 116 : 120, Moeda(Num(nota, "IMPOSTO_ICMS_SUBSTITUICAO")));
    rd.Imp(45, 148, Moeda(Num(nota, "total_produtos")));
    // The freight box is filled only for categoria_serosa 1. Other invoices show 0,00 here even
    // when they carry freight.
    rd.Imp(47, 26, Num(nota, "categoria_serosa") == 1 ? Moeda(frete) : zero);
    rd.Imp(47, 60, zero);
    rd.Imp(47, 85, Moeda(Num(nota, "despesas_acessorias")));
    rd.Imp(47, ipi ? 116 : 120, Moeda(Num(nota, "VALOR_TOTAL_IPI")));
    rd.Imp(47, 148, Moeda(Num(nota, "valor_total")));
    rd.Imp(50, 9, Txt(nota, "razao_social_transportadora"));
    rd.Imp(50, 94, Txt(nota, "tipo_frete"));
    rd.ImpF(50, 103, Txt(nota, "PLACA_VEICULO"), comp12);
    rd.Imp(50, 138, Txt(nota, "cgc_transportadora"));
    rd.Imp(52, 9, Txt(nota, "endereco_transportadora"));
    rd.Imp(52, 79, Txt(nota, "cidade_transportadora"));
    rd.Imp(52, 124, Txt(nota, "uf_transportadora"));
    rd.Imp(52, 138, Txt(nota, "inscricao_estadual_transp"));
    rd.Imp(54, 20, Txt(nota, "quantidade_volumes"));
    const QString especie = Txt(nota, "especie_volumes");
    rd.Imp(54, 34, especie.trimmed().isEmpty() ? QStringLiteral("DIVERSOS") : especie);
    rd.Imp(54, 130, Picture("###.000", Num(nota, "peso_bruto")));
    // The weight found by the item query takes precedence; the weight stored on the invoice is
    // used when that one is zero or less.
    const double pesoItens = Num(f.Q_PesoNota, "peso_liquido");
    rd.Imp(54, 152, Picture("###.000", pesoItens > 0 ? pesoItens : Num(nota, "peso_liquido")));
    rd.ImpF(68, 107, Picture("000000", n.numero), expandido);
    if (Num(nota, "Codigo_Empresa") == 60) rd.Imp(69, 115, QStringLiteral("Pedido No. - ") + Txt(nota, "Numero_Pedido"));
}

// Pads on the left to a fixed width, so that amounts of different length end in the same column.
QString MoedaAlinhada(double v, const char* picture, int largura) { return AlinhaDireita(Picture(picture, v), largura); }

// The freight-service lines or the ICMS summary from line 57; returns the next line.
int ImprimeFreteOuResumo(TNotaSegundaFamilia& n, double frete) {
    TRDprint& rd = n.rd;
    TF_Nota_Faturada& f = n.f;
    TDataSet* nota = n.nota;
    TDataSet* par = f.Q_Parametros;
    const double base = Num(par, "PERCENTUAL_BASE");
    const double imprimeFrete = Num(par, "imprime_frete_nota");
    const double aliquotaFrete = Num(f.Q_Frete, "ALIQUOTA_ICMS");
    int linha = 57;
    // PERCENTUAL_BASE picks one of three outcomes. Zero goes on to the ICMS summary below. A
    // positive value with freight printing on gives the transport-service lines. Anything else
    // prints nothing and leaves the closing lines to start at 57.
    if (base != 0) {
        if (base <= 0 || imprimeFrete != 1) return linha;
        rd.Imp(linha++, 10, QStringLiteral("SERVICO DE TRANSPORTE(CONV.ICMS No 25/90 CLAUSULA 2a)"));
        rd.Imp(linha++, 10, QStringLiteral("VALOR DA PRESTACAO R$        ") + MoedaAlinhada(frete, "#,###,##0.00", 12));
        // Retained ICMS is shown only when company and invoice are in different states. With a
        // percentage of 80, freight of 1000.00 and a rate of 12, the base is 800.00 and the ICMS
        // 96.00.
        if (Txt(f.Q_PesquisaEmpresa, "uf_empresa") != Txt(f.Q_PesquisaEmpresa, "uf_nota")) {
            const Currency b = Currency(base) * Currency(frete) / Currency(100);
            const Currency retido = Currency(aliquotaFrete) * b / Currency(100);
            rd.Imp(linha++, 10, QStringLiteral("BASE DE CALCULO    R$        ") + MoedaAlinhada(b.ToDouble(), "#,###,##0.00", 12));
            rd.Imp(linha++, 10,
                   QStringLiteral("ICMS A SER RETIDO  R$        ") + MoedaAlinhada(retido.ToDouble(), "#,###,##0.00", 12));
        }
        // Freight type F leaves this line blank, while other types name the responsible party from
        // the settings. Either way the line is used up, hence the linha + 1 below.
        if (Txt(f.Q_Nota_Fiscal, "tipo_frete") != QLatin1String("F"))
            rd.Imp(linha, 10,
                   QStringLiteral("RESPONSAVEL PELO ICMS - ") +
                       ReadSetting(kChaveLeiautes, QStringLiteral("QuenidaTransportadoraIcms")));
        else
            rd.Imp(linha, 10, QStringLiteral(" "));
        return linha + 1;
    }
    rd.Imp(linha++, 10, QStringLiteral("Nat. Op. Base Calculo dos PRODUTOS   Valor do ICMS PRODUTOS  Aliquota"));
    TQuery* resumo = f.Q_Resumo;
    resumo->Close();
    resumo->ParamByName(QStringLiteral("SEQUENCIAL_NOTA_SAIDA")).SetAsFloat(Num(nota, "SEQUENCIAL_NOTA_SAIDA"));
    resumo->Open();
    const bool serosa = Num(nota, "categoria_serosa") == 1;
    // Decides whether the summary rows print as stored. That holds for an ordinary invoice with
    // freight printing off, and for categoria_serosa 1 when ICMS is not calculated on freight. In
    // the other cases the freight share is taken out: a row with base 1100.00 and ICMS 132.00,
    // with freight of 100.00 at 12 percent, prints 1000.00 and 120.00.
    const bool comoGravado = (imprimeFrete != 1 && !serosa) || (Num(nota, "CALCULA_ICMS_SOBRE_FRETE") == 0 && serosa);
    const Currency icmsFrete = Currency(aliquotaFrete) * Currency(frete) / Currency(100);
    for (resumo->First(); !resumo->Eof(); resumo->Next(), ++linha) {
        Currency b(Num(resumo, "BASE_CALCULO"));
        Currency icms(Num(resumo, "IMPOSTO_DEBITADO"));
        if (!comoGravado) {
            b -= Currency(frete);
            icms -= icmsFrete;
        }
        rd.Imp(linha, 10, AlinhaDireita(Txt(resumo, "CODIGO_NATUREZA_OPERACAO"), 7));
        ImpSemBrancos(rd, linha, 19, MoedaAlinhada(b.ToDouble(), "#,###,##0.00", 12));
        rd.Imp(linha, 32, AlinhaEsquerda(Txt(resumo, "OBSERVACAO"), 22));
        ImpSemBrancos(rd, linha, 57, MoedaAlinhada(icms.ToDouble(), "#,###,##0.00", 12));
        rd.Imp(linha, 74, Picture("##0.00", Num(resumo, "Aliquota")));
    }
    // Puts the freight and its ICMS on a line of their own. Categoria_serosa 1 gets this line even
    // with freight printing off.
    if (imprimeFrete == 1 || serosa) {
        rd.Imp(linha, 10, QStringLiteral("Base Cálculo FRETE:"));
        rd.Imp(linha, 30, MoedaAlinhada(frete, "##,##0.00", 9));
        rd.Imp(linha, 42, QStringLiteral("Valor ICMS Frete:"));
        // Its padding would wipe out the caption's colon in column 58.
        ImpSemBrancos(rd, linha, 58, MoedaAlinhada(icmsFrete.ToDouble(), "##,##0.00", 9));
        rd.Imp(linha, 67, QStringLiteral(" Aliq:"));
        rd.Imp(linha, 74, Picture("##0.00", aliquotaFrete));
        ++linha;
    }
    return linha;
}

// Company 6's retained ICMS, then the closing lines.
void ImprimeFecho(TNotaSegundaFamilia& n, int linha, bool soap) {
    TRDprint& rd = n.rd;
    TDataSet* nota = n.nota;
    // The sums have no GROUP BY, so without the HAVING a row would come back even if nothing
    // matched. With it the result is empty for other companies and for a zero tax, which is what
    // the IsEmpty test relies on.
    auto retido = Consulta(QStringLiteral(
        "SELECT /*PRG#4492*/ SUM(T.BASE_CALCULO) BASE_CALCULO, SUM(T.IMPOSTO_DEBITADO) IMPOSTO_DEBITADO\n"
        "  FROM KALDO_FIS.TRIBUTACAO_SAIDA T, KALDO_MAT.NOTA_SAIDA N\n"
        " WHERE N.SEQUENCIAL_NOTA_SAIDA = T.SEQUENCIAL_NOTA_SAIDA\n"
        "   AND N.CODIGO_EMPRESA = 6\n"
        "   AND T.CODIGO_TIPO_IMPOSTO = 1\n"
        "   AND T.SEQUENCIAL_NOTA_SAIDA = :sequencial_nota_saida\n"
        "HAVING SUM(T.IMPOSTO_DEBITADO) > 0"));
    retido->ParamByName(QStringLiteral("sequencial_nota_saida")).SetAsFloat(Num(nota, "SEQUENCIAL_NOTA_SAIDA"));
    retido->Open();
    if (!retido->IsEmpty())
        rd.Imp(linha++, 10, QStringLiteral("BASE ICMS(R$ ") + Picture("##,###,##0.00", Num(retido.get(), "BASE_CALCULO")) +
                                QStringLiteral(")"));
    if (soap) {
        rd.Imp(linha++, 10, QStringLiteral("O DESTINATARIO DEVERA, COM RELACAO AS OPERACOES C/ MERCADORIAS RECEBIDAS"));
        rd.Imp(linha++, 10, QStringLiteral("COM IMPOSTO RETIDO, ESCRITURAR O DOCUMENTO FISCAL NOS TERMOS DO ARTIGO 278"));
        rd.Imp(linha++, 10, QStringLiteral("DO RICMS."));
    }
    rd.Imp(linha++, 10, QStringLiteral("FAVOR DEVOLVER O CANHOTO CARIMBADO E ASSINADO POR EXTENSO E DATADO."));
    // The last three pieces share one line, so linha is not advanced. The 13-character caption at
    // column 10 leaves columns 23 to 32 for the order number, and the next separator leaves 36 and
    // 37 for the region.
    rd.Imp(linha, 10, QStringLiteral("Pedido No. - ") + Txt(nota, "Numero_Pedido"));
    rd.Imp(linha, 33, QStringLiteral(" - ") + Txt(nota, "sequencial_regiao_venda"));
    rd.Imp(linha, 38, QStringLiteral(" - ") + Data(nota, "data_pedido"));
}

// The items come before the freight query because AbreFrete needs the freight type they return.
// The footer reads Q_PesoNota and the summary reads Q_PesquisaEmpresa, so both must be opened for
// this note first, or they would still hold the previous note's data.
void ComponeQuenida(TNotaSegundaFamilia& n) {
    TF_Nota_Faturada& f = n.f;
    TDataSet* nota = n.nota;
    const bool soap = RamoAtividadeEmpresa(Num(nota, "Codigo_Empresa")) == QLatin1String("SOAP");
    ImprimeCabecalho(n);
    const TItens itens = ImprimeItens(n);
    // The returned line is not used, since the footer starts at a fixed position.
    ImprimeDescontoEObservacoes(n, itens);
    ReabreParametros(f);
    AbreFrete(f, nota, itens.tipoFrete);
    TQuery* peso = f.Q_PesoNota;
    // Closed before the new parameter is set, so that Open runs the query again for this note.
    peso->Close();
    peso->ParamByName(QStringLiteral("SEQUENCIAL_NOTA_SAIDA")).SetAsFloat(Num(nota, "SEQUENCIAL_NOTA_SAIDA"));
    peso->Open();
    TQuery* empresa = f.Q_PesquisaEmpresa;
    empresa->Close();
    empresa->ParamByName(QStringLiteral("codigo_empresa")).SetAsFloat(Num(nota, "codigo_empresa"));
    empresa->ParamByName(QStringLiteral("sequencial_nota_saida")).SetAsFloat(Num(nota, "sequencial_nota_saida"));
    empresa->Open();
    const double frete = Num(nota, "frete");
    ImprimeRodapeFixo(n, frete, soap);
    const int linha = ImprimeFreteOuResumo(n, frete);
    ImprimeFecho(n, linha, soap);
}

} // namespace

void Impressao_Nota_Saida_Quenida(TF_Nota_Faturada** F_Nota_Faturada) {
    ExecutaSegundaFamilia(F_Nota_Faturada, kQuenida, ComponeQuenida);
}

} // namespace kaldo
