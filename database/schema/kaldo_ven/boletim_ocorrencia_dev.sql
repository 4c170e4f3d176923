CREATE TABLE kaldo_ven.boletim_ocorrencia_dev (
  id_boletim_ocorrencia_dev numeric NOT NULL,
  sequencial_pedido numeric,
  -- 'C' a credit (voucher) for the customer.
  opcao varchar(1),
  voucher_utilizado numeric DEFAULT 0,
  numero_nota_devolucao numeric,
  valor_voucher numeric,
  data_ocorrencia timestamp(0),
  -- order detail screen
  operacao varchar(1),
  codigo_motivo_devolucao_venda numeric,
  observacao varchar(400),
  refaturamento numeric DEFAULT 0,  -- 1: the returned goods are to be invoiced again
  pendente_refaturamento numeric DEFAULT 0,
  tipo_refaturamento varchar(1),
  situacao varchar(1),
  sequencial_nota_entrada numeric,  -- the incoming note the report is linked to
  -- the report's date, its outgoing note, customer and company; 1: the goods
  -- come back physically; the return option; 1: taken by an incoming note
  data timestamp(0),
  sequencial_nota_saida numeric,
  codigo_cliente numeric,
  codigo_empresa numeric,
  gera_recepcao_fisica numeric DEFAULT 0,
  opcao_devolucao varchar(1),
  nota_entrada numeric DEFAULT 0,
  CONSTRAINT boletim_ocorrencia_dev_pkey PRIMARY KEY (id_boletim_ocorrencia_dev)
);
