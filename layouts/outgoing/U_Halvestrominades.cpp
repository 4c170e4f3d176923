#include "layouts/outgoing/U_Halvestrominades.h"

#include "core/Rotinas.h"
#include "invoiced_notes/U_Nota_Faturada.h"
#include "layouts/outgoing/U_Leiaute_Segunda_Familia.h"
#include "layouts/outgoing/U_Leiaute_Um_Trabalho.h"
#include "platform/db/db.h"
#include "platform/print/RDprint.h"
#include "platform/sys/Currency.h"
#include "platform/sys/Formats.h"

namespace kaldo {

using namespace vcl;
using namespace leiaute;

namespace leiaute {

int InicioObservacoesHalvestrominades(int linhas) {
    if (linhas < 10) return 34;
    if (linhas == 10) return 23 + linhas;
    return linhas <= 12 ? 35 : 36;
}

} // namespace leiaute

namespace {

const TMembroSegundaFamilia kHalvestrominades = {
    .dialogo = TDialogoMembro::PrintDialog,
    // Lines per inch and the spooler stay as the component has them.
    .pagina = {.linhas = 66, .colunas = 166, .linhasPorPolegada = 0, .cpp = 12, .spooler = std::nullopt,
               .preview = false},
    .trabalho = TTrabalhoMembro::Um,
    .numero = TNumeroMembro::Sequencia,
    .atualizacao = TAtualizacaoMembro::Nota,
};

QString Picture(const char* picture, double valor) { return FormatFloat(QString::fromLatin1(picture), valor); }
// "#,###,##0.00" right-aligned in 12, placed by its digits so its blanks never
// wipe a neighbour's last characters.
void Valor(TRDprint& rd, int linha, int coluna, const Currency& v) {
    ImpSemBrancos(rd, linha, coluna, AlinhaDireita(Picture("#,###,##0.00", v.ToDouble()), 12));
}

void ImprimeCabecalho(TNotaSegundaFamilia& n) {
    TRDprint& rd = n.rd;
    TDataSet* nota = n.nota;
    rd.Imp(2, 61, QStringLiteral("XX"));
    rd.Imp(2, 88, Picture("000000", n.numero));
    rd.Imp(7, 2, Txt(nota, "DESCRICAO_NATUREZA_OPERACAO").left(28));
    rd.Imp(7, 31, Txt(nota, "CODIGO_NATUREZA_OPERACAO"));
    rd.Imp(10, 2, Txt(nota, "NOME_ENTIDADE_CLIENTE"));
    rd.Imp(10, 62, CpfCnpj(Txt(nota, "CGC_CLIENTE"), Txt(nota, "tipo_pessoa")));
    rd.Imp(10, 86, Data(nota, "DATA_EMISSAO"));
    rd.Imp(12, 2, Txt(nota, "ENDERECO_CLIENTE"));
    rd.Imp(12, 53, Txt(nota, "BAIRRO_CLIENTE"));
    rd.Imp(12, 73, Txt(nota, "CEP_CLIENTE"));
    rd.Imp(12, 86, Data(nota, "DATA_SAIDA"));
    rd.Imp(14, 2, Txt(nota, "CIDADE_CLIENTE"));
    rd.Imp(14, 37, Txt(nota, "FONE_CLIENTE"));
    rd.Imp(14, 57, Txt(nota, "UF_CLIENTE"));
    rd.Imp(14, 62, InscricaoFormatada(nota));
    // The seal line reads the parameters the screen (or the previous note) left open.
    if (Num(n.f.Q_Parametros, "utiliza_selo_fiscal") == 1)
        rd.Imp(15, 10, QStringLiteral("ESTA NF ACOMPANHA SELO FISCAL N. ") + Txt(nota, "SELO_FISCAL"));
}

struct TItens {
    int linhas = 0;
    QString tipoFrete;
    double ultimaQuantidade = 0;
};

TItens ImprimeItens(TNotaSegundaFamilia& n) {
    TF_Nota_Faturada& f = n.f;
    TRDprint& rd = n.rd;
    TQuery* item = f.Q_Item_Nota;
    item->Close();
    if (n.calculo == QLatin1String("METODO_J")) {
        item->SQL().Clear();
        item->SQL().SetText(f.Q_Item_Nota_MetodoC->SQL().Text());
    }
    item->ParamByName(QStringLiteral("sequencial_nota_saida")).SetAsFloat(Num(n.nota, "SEQUENCIAL_NOTA_SAIDA"));
    item->Open();
    TItens r;
    for (item->First(); !item->Eof(); item->Next(), ++r.linhas) {
        const int l = 23 + r.linhas;
        rd.Imp(l, 1, f.RetRec(Picture("#####", Num(item, "CODIGO_PRODUTO")), 5));
        rd.Imp(l, 7, Txt(item, "DESCRICAO").left(40));
        rd.Imp(l, 51, Txt(item, "CODIGO_SITUACAO_TRIBUTARIA"));
        rd.Imp(l, 55, Txt(item, "CODIGO_UNIDADE_MEDIDA").left(3));
        rd.Imp(l, 57, f.RetRec(Picture("00#.###", Num(item, "QUANTIDADE")), 7));
        rd.Imp(l, 65, f.RetRec(Picture("#####.00", Num(item, "PESO_LIQUIDO")), 6));
        rd.Imp(l, 72, f.RetRec(Picture("###,##0.00", Num(item, "VALOR_UNITARIO")), 8));
        rd.Imp(l, 83, f.RetRec(Moeda(Num(item, "TOTAL_ITEM")), 10));
        rd.Imp(l, 94, Picture("#0", Num(item, "ALIQUOTA_ICMS")));
        r.tipoFrete = Txt(item, "tipo_frete");
        r.ultimaQuantidade = Num(item, "QUANTIDADE");
    }
    return r;
}

void ImprimeObservacoes(TNotaSegundaFamilia& n, int linha) {
    TRDprint& rd = n.rd;
    AbreObservacao(n.f);
    TField* corpo = n.nota->FieldByName(QStringLiteral("OBSERVACOES_CORPO"));
    if (!corpo->IsNull())
        for (const QString& parte : QuebraObservacao(corpo->AsString(), 61)) rd.Imp(linha++, 11, parte);
    for (TQuery* obs = n.f.Q_Observacao; !obs->Eof(); obs->Next())
        for (const QString& parte : QuebraObservacao(Txt(obs, "observacao"), 61)) rd.Imp(linha++, 11, parte);
}

void ImprimeTotaisETransporte(TNotaSegundaFamilia& n, const TItens& itens, double frete) {
    TRDprint& rd = n.rd;
    TF_Nota_Faturada& f = n.f;
    TDataSet* nota = n.nota;
    const QString zero = QStringLiteral("0,00");
    if (!nota->FieldByName(QStringLiteral("observacoes"))->IsNull()) rd.Imp(38, 40, Txt(nota, "observacoes"));
    rd.Imp(40, 14, Moeda(Num(nota, "BASE_ICMS")));
    rd.Imp(40, 30, Moeda(Num(nota, "IMPOSTO_ICMS")));
    rd.Imp(40, 55, zero);
    rd.Imp(40, 70, zero);
    rd.Imp(40, 82, Moeda(Num(nota, "total_produtos")));
    const bool semFrete = Num(f.Q_Parametros, "imprime_frete_nota") == 0 && Num(f.Q_Frete, "tipo_frete") != 1;
    rd.Imp(42, 14, semFrete ? zero : Moeda(frete));
    rd.Imp(42, 30, zero);
    rd.Imp(42, 55, Moeda(Num(nota, "despesas_acessorias")));
    rd.Imp(42, 70, Moeda(Num(nota, "VALOR_TOTAL_IPI")));
    rd.Imp(42, 82, Moeda(Num(nota, "valor_total")));
    rd.Imp(45, 2, Txt(nota, "razao_social_transportadora"));
    rd.Imp(45, 57, Txt(nota, "tipo_frete"));
    rd.Imp(45, 59, Txt(nota, "PLACA_VEICULO"));
    rd.Imp(45, 75, Txt(nota, "cgc_transportadora"));
    rd.Imp(47, 2, Txt(nota, "endereco_transportadora"));
    rd.Imp(47, 48, Txt(nota, "cidade_transportadora"));
    rd.Imp(47, 70, Txt(nota, "uf_transportadora"));
    rd.Imp(47, 75, Txt(nota, "inscricao_estadual_transp"));
    rd.Imp(49, 10, Txt(nota, "quantidade_volumes"));
    rd.Imp(49, 20, itens.ultimaQuantidade <= 1 ? Txt(nota, "especie_volumes") : QStringLiteral("DIVERSOS"));
    rd.Imp(49, 67, Picture("###.000", Num(nota, "peso_bruto")));
    rd.Imp(49, 84, Picture("###.000", Num(f.Q_PesoNota, "peso_liquido")));
    rd.Imp(51, 20, QStringLiteral("Pedido No. - ") + Txt(nota, "Numero_Pedido"));
}

// The freight-service block or the ICMS summary by CFOP, from line 52.
void ImprimeResumo(TNotaSegundaFamilia& n, double frete) {
    TRDprint& rd = n.rd;
    TF_Nota_Faturada& f = n.f;
    TDataSet* par = f.Q_Parametros;
    const double percentual = Num(par, "PERCENTUAL_BASE");
    const bool imprimeFrete = Num(par, "imprime_frete_nota") == 1;
    const Currency aliquotaFrete(Num(f.Q_Frete, "ALIQUOTA_ICMS"));
    const Currency valorFrete(frete);
    if (percentual > 0) {
        if (!imprimeFrete) return;
        const Currency base = Currency(percentual) * valorFrete / Currency(100);
        rd.Imp(52, 2, QStringLiteral("SERVICO DE TRANSPORTE(CONV.ICMS No 25/90 CLAUSULA 2a)"));
        const struct {
            const char* texto;
            Currency valor;
        } linhas[] = {{"VALOR DA PRESTACAO R$        ", valorFrete},
                      {"BASE DE CALCULO    R$        ", base},
                      {"ICMS A SER RETIDO  R$        ", aliquotaFrete * base / Currency(100)}};
        int l = 53;
        for (const auto& x : linhas)
            rd.Imp(l++, 5,
                   QString::fromLatin1(x.texto) + AlinhaDireita(Picture("#,###,##0.00", x.valor.ToDouble()), 12));
        return;
    }
    if (percentual < 0) return;
    rd.Imp(52, 2, QStringLiteral("Nat Op Base Calc ICMS  Valor do ICMS Aliq"));
    int linha = 52;
    TQuery* resumo = f.Q_Resumo;
    resumo->Close();
    resumo->ParamByName(QStringLiteral("Sequencial_nota_saida")).SetAsFloat(Num(n.nota, "SEQUENCIAL_NOTA_SAIDA"));
    resumo->Open();
    const Currency icmsFrete = aliquotaFrete * valorFrete / Currency(100);
    for (resumo->First(); !resumo->Eof(); resumo->Next()) {
        ++linha;
        rd.Imp(linha, 2, AlinhaDireita(Txt(resumo, "CODIGO_NATUREZA_OPERACAO"), 7));
        const Currency base(Num(resumo, "BASE_CALCULO")), imposto(Num(resumo, "IMPOSTO_DEBITADO"));
        if (!imprimeFrete) {
            Valor(rd, linha, 10, base);
            Valor(rd, linha, 25, imposto);
            rd.Imp(linha, 39, Picture("##0.00", Num(resumo, "Aliquota")));
        } else {
            Valor(rd, linha, 11, base - valorFrete);
            rd.Imp(linha, 24, AlinhaEsquerda(Txt(resumo, "OBSERVACAO"), 22));
            Valor(rd, linha, 49, imposto - icmsFrete);
            rd.Imp(linha, 66, Picture("##0.00", Num(resumo, "Aliquota")));
        }
    }
    if (imprimeFrete) {
        ++linha;
        rd.Imp(linha, 2, QStringLiteral("Base de Cálculo do Frete: "));
        Valor(rd, linha, 31, valorFrete);
        rd.Imp(linha, 57, QStringLiteral("ICMS Frete: "));
        Valor(rd, linha, 66, icmsFrete);
    }
}

void Compoe(TNotaSegundaFamilia& n) {
    TF_Nota_Faturada& f = n.f;
    TDataSet* nota = n.nota;
    TRDprint& rd = n.rd;
    ImprimeCabecalho(n);
    const TItens itens = ImprimeItens(n);
    ImprimeObservacoes(n, InicioObservacoesHalvestrominades(itens.linhas));
    ReabreParametros(f);
    AbreFrete(f, nota, itens.tipoFrete);
    TQuery* peso = f.Q_PesoNota;
    peso->Close();
    peso->ParamByName(QStringLiteral("Sequencial_nota_saida")).SetAsFloat(Num(nota, "SEQUENCIAL_NOTA_SAIDA"));
    peso->Open();
    const double frete = Num(nota, "frete");
    ImprimeTotaisETransporte(n, itens, frete);
    ImprimeResumo(n, frete);
    rd.Imp(61, 86, Picture("000000", n.numero));
    rd.Imp(63, 20, Txt(nota, "NOME_CLIENTE"));
    rd.Imp(63, 75, QStringLiteral("R$ ") + Moeda(Num(nota, "valor_total")));
}

} // namespace

void Impressao_Nota_Saida_Halvestrominades(TF_Nota_Faturada** F_Nota_Faturada) {
    ExecutaSegundaFamilia(F_Nota_Faturada, kHalvestrominades, Compoe);
}

} // namespace kaldo
